#pragma once
// The window's side of the hooks through which entry handlers and executor commands reach what
// lives here (the access check, the wait form, the logic-country fetch) without including it.

// Sets the hooks; they find the window through the context they are given, so setting them again
// for another window changes nothing.
void InstallCommandServices();
