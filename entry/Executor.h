#pragma once
// The command executor: performs the pending command at the end of a poll pass, on the current
// inverter or on every listed inverter, and the hooks through which the window and later
// commands plug their own steps in.
#include <cstdint>
#include <functional>
#include <string>

#include "link/WindowContext.h"

// The four pending fields as one value.
struct PendingFields {
  int32_t Address = 0;
  int16_t Value = 0;
  int16_t Value2 = 0;
  int32_t Command = 0;
  bool operator==(const PendingFields&) const = default;
};

PendingFields LivePending(const Modbus& link);

// A step performed outside this library (the bus scan, the jobs and sequences of other commands).
// It gets the window's context, reads the command it performs from RunningCommand and returns 0,
// or 1 when a request marked stop failed. It must not capture the window: the table outlives
// windows (tests make many), so reach the window through the context.
using CommandStep = std::function<int(WindowContext&)>;
void RegisterCommandStep(int32_t code, CommandStep step);
void UnregisterCommandStep(int32_t code);
bool HasCommandStep(int32_t code);
// The step registered for the code, or an empty one.
CommandStep FindCommandStep(int32_t code);

// The command being performed: a copy of the pending fields taken when the run started. Steps read
// and change this copy; a handler that posts while the run goes on writes the live fields, which
// are kept for the next pass instead of being mixed into this run.
PendingFields& RunningCommand(const Modbus& link);

// Performs the pending command; 0 when the run ended normally (performed, refused, or nothing to
// do), 1 when a request marked stop failed (the command then stays pending).
int ExecutePendingCommand(WindowContext& ctx);

// The end of a poll pass that continues: clears the pending command, except one posted while the
// executor ran, which waits for the next pass (its label stays red until it is written).
void ClearPendingCommand(WindowContext& ctx);

// Counts a post by an entry handler, so the executor can tell that a command arrived during its
// run even when it equals the running one.
void NotePendingPost(const Modbus& link);

// True while the executor performs a command on this link.
bool ExecutorRunning(const Modbus& link);
// True while the pending command is one the executor ran and kept after a transport failure.
bool PendingKeptAfterFailure(const Modbus& link);

// True while Radio_CmdBroadcast is checked (a form without it sends to the current inverter only).
bool BroadcastChosen(const WindowContext& ctx);

// For every listed inverter in list order: that ID current at its baud shift, then step(). After
// the last the kept ID is current again at the shift its found-ID entry holds. A step returning 1
// ends the loop at once with 1, leaving the failing inverter current.
int ForEachListedInverter(WindowContext& ctx, const std::function<int()>& step);

// The message for a code whose command this build does not perform yet.
std::string CommandNotAvailableText(int32_t code);
// The message when a 32-bit setting could not be written (over the radio, or the line failed).
std::string LongWriteFailedText(int32_t reg);
