#pragma once
// The window layer's window menu shown as a popup menu of the class library. Every form
// installs it, so each window with WS_SYSMENU opens it on Alt+Space and on its caption icon.

void InstallSystemMenuPopup();
