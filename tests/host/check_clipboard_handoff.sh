#!/usr/bin/env bash
# A copy outlives the app on X11 when a clipboard manager runs: the app's
# clipboard handler copies a PNG and quits, the manager stand-in takes it over,
# and xclip still pastes the same bytes afterwards. Without a manager the
# handler says the copy lasts only while the app is open. And
# `pexiltrove-cli compose --copy` leaves its PNG pasteable after it returns,
# kept by one process at a time.
# Usage: check_clipboard_handoff.sh STANDIN PROBE CLI
set -euo pipefail

standin=$1
probe=$2
cli=$3
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# The keepers' files go under here: their command lines tell this test's from any other's.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
xvfb=
manager=
trap 'kill $manager $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" 800x600

# A picture as large as an export (past X11's single-request size, so the
# transfer takes the incremental path too).
head -c 600000 /dev/urandom > "$work/noise"
printf '\x89PNG\r\n\x1a\n' | cat - "$work/noise" > "$work/copy.png"

fail() { echo "FAIL: $*" >&2; exit 1; }

# No manager: the handler says so, and nothing is pasteable after the quit.
said=$("$probe" "$work/copy.png")
[[ $said == "lasts while open" ]] || fail "without a manager the handler said: $said"
if timeout 5 xclip -o -selection clipboard -t image/png > "$work/none.png" 2>/dev/null && [[ -s $work/none.png ]]; then
  fail "a copy survived with no manager to keep it"
fi

# The command line's copy: pasteable once the command has returned, the same
# bytes as its file, offered until another copy replaces it.
"$cli" sample -o "$work/poster.png" --quiet
"$cli" compose "$work/poster.png" -o "$work/card.png" --quiet
"$cli" compose "$work/poster.png" --copy --quiet || fail "compose --copy failed"
timeout 10 xclip -o -selection clipboard -t image/png > "$work/card-pasted.png" || fail "nothing to paste after compose --copy"
cmp -s "$work/card.png" "$work/card-pasted.png" || fail "compose --copy pasted other bytes than its file"
# With what is private hidden: the copy is the redacted file's bytes, never the plain one's.
printf 'inspiration\n' > "$work/words.txt"
"$cli" compose "$work/poster.png" -o "$work/card-hidden.png" --redact-words "$work/words.txt" --quiet
"$cli" compose "$work/poster.png" --copy --redact-words "$work/words.txt" --quiet || fail "compose --copy --redact-words failed"
timeout 10 xclip -o -selection clipboard -t image/png > "$work/hidden-pasted.png" || fail "nothing to paste after a redacted copy"
cmp -s "$work/card-hidden.png" "$work/hidden-pasted.png" || fail "the redacted copy pasted other bytes than its file"
! cmp -s "$work/card.png" "$work/hidden-pasted.png" || fail "the redacted copy hid nothing"
keepers() { pgrep -fc "serve-clipboard $TMPDIR/" || true; }
[[ $(keepers) == 1 ]] || fail "no process keeps the copy"
echo replaced | xclip -i -selection clipboard
for _ in $(seq 50); do [[ $(keepers) == 0 ]] && break; sleep 0.1; done
[[ $(keepers) == 0 ]] || fail "the copy's process stayed after another copy replaced it"

# A burst of copies leaves one keeper, whichever copy won, and it ends when replaced.
copies=()
for _ in $(seq 10); do
  "$cli" compose "$work/poster.png" --copy --quiet 2>/dev/null &
  copies+=($!)
done
wait "${copies[@]}" || true
for _ in $(seq 50); do [[ $(keepers) -le 1 ]] && break; sleep 0.1; done
[[ $(keepers) == 1 ]] || fail "$(keepers) processes keep copies after ten at once"
timeout 10 xclip -o -selection clipboard -t image/png > "$work/burst.png" || fail "nothing to paste after the burst"
cmp -s "$work/card.png" "$work/burst.png" || fail "the burst's copy is not the composition"
echo replaced | xclip -i -selection clipboard
for _ in $(seq 50); do [[ $(keepers) == 0 ]] && break; sleep 0.1; done
[[ $(keepers) == 0 ]] || fail "the burst's keeper stayed after another copy replaced it"

# With the stand-in: the handler says the copy outlives the app, and it does.
"$standin" > "$work/manager.log" 2>&1 &
manager=$!
for _ in $(seq 50); do grep -q ready "$work/manager.log" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$work/manager.log" || fail "the manager stand-in did not start: $(cat "$work/manager.log")"
said=$("$probe" "$work/copy.png")
[[ $said == "outlives" ]] || fail "with a manager the handler said: $said"
for _ in $(seq 50); do grep -q "saved" "$work/manager.log" && break; sleep 0.1; done
grep -q "saved 600008 bytes" "$work/manager.log" || fail "the manager got: $(cat "$work/manager.log")"
timeout 10 xclip -o -selection clipboard -t image/png > "$work/pasted.png" || fail "nothing to paste after the app quit"
cmp -s "$work/copy.png" "$work/pasted.png" || fail "the pasted bytes differ ($(stat -c %s "$work/pasted.png") bytes)"
echo "the copy outlived the app: $(stat -c %s "$work/pasted.png") bytes pasted"
