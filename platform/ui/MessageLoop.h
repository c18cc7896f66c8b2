#pragma once
// The single UI thread's message loop. DoModal and message boxes run nested loops; timers keep
// firing inside every one of them.
#include <functional>

// Takes one waiting message, lets PreTranslateMessage see it and dispatches it. False when no
// message was waiting (nothing posted, nothing to paint, no timer due).
bool PumpMessage();
// Dispatches every message that is waiting now, without waiting for more.
void PumpWaitingMessages();
// Runs the loop until `done()` holds; when nothing is waiting it lets the backend wait for input
// or for the next timer.
void RunModalLoop(const std::function<bool()>& done);
