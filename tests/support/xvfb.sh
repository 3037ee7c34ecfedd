# Sourced by the tests that need a real X server: start_xvfb WORK SIZE starts
# one of their own, sets DISPLAY and leaves its process id in $xvfb (the
# caller's EXIT trap kills it). -displayfd takes a free display number
# atomically (xvfb-run -a can lose a race with another server) and says which
# once the server accepts connections.
start_xvfb() {
  local work=$1 size=$2 display=
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  read -r display <"$work/display" || true
  if [[ -z $display ]]; then
    echo "the virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$display
}
