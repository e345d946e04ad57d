#pragma once
// Makes the standard labels, buttons, check boxes, radio buttons and group boxes known to form
// files.

void RegisterStdButtonClasses();
