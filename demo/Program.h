#pragma once
// The program's run from start to end, as its entry point calls it on the desktop in place: the
// title, the main window from its stored design, the message loop until the main window closes,
// then every window gone. Answers the exit code.
int RunKelDem32();

// The program's windows from their stored designs, owned by the application: the main window,
// then the six category windows, hidden, in the order the program makes them.
void CreateKelDem32Forms();
// Destroys every window of the application and forgets them.
void DestroyKelDem32Forms();
