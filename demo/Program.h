#pragma once
// The program's run from start to end, as its entry point calls it on the desktop in place: the
// title, the main window from its stored design, the message loop until the main window closes,
// then every window gone. Answers the exit code.
int RunKelDem32();
