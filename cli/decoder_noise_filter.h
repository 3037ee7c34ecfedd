#pragma once

namespace pexiltrove {

// Some decoders (libpng among them) print their complaints straight to the
// process's stderr, beside the tool's own message for the same failure. This
// puts a pipe in front of stderr: their lines go to Qt's message handler as
// debug messages, every other line on to the real stderr, in order. Call once,
// first thing in main; it is undone at exit, after the last line is through.
void filterDecoderNoise();

// Undoes the filter once every line written so far is through; for an exit
// that skips the atexit handlers.
void endDecoderNoiseFilter();

// Whether the real stderr (behind the filter, if it is in place) is a terminal.
bool stderrIsTerminal();

}  // namespace pexiltrove
