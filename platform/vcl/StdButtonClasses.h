#pragma once
// Makes the standard labels and buttons known to form files.

void RegisterStdButtonClasses();
