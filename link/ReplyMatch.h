#pragma once
// Which bytes answer the request the link sent. RTU frames carry no transaction number, so an
// answer that comes after the link gave up on its request would otherwise pass for the answer to
// the next one. A whole frame with a valid CRC that answers another request (another unit,
// another function, a length the request cannot have, a write echo of another register) is a
// stray: it is dropped and the wait goes on as if nothing had come.
#include <cstdint>

// The length of the frame whose header opens the bytes: RTU exception 5, reads 5 + byte count,
// single and multiple writes 8; an older-protocol frame 7 + its length byte. 0 while the header
// is not all there or does not tell (an unknown function code).
int32_t AnnouncedLength(const uint8_t* bytes, int32_t count);

// True when the whole frame (CRC not tested here) answers the request: the request's unit (any
// unit when the request went to 255, the WiFi module's own address), its function code or the
// exception form of it, and the length and echo the request calls for. An older-protocol request
// is answered by an older-protocol frame of the same unit.
bool AnswersRequest(const uint8_t* request, int32_t requestLength, const uint8_t* frame, int32_t length);

// How many bytes at the start are not the reply: a stray frame, or bytes in front of a whole,
// valid answer further on (the tail of an earlier reply). 0 when the start may be the reply.
int32_t BytesBeforeReply(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count);

// The length of the reply without the whole, valid frames of other requests that follow a whole
// answer at the start (an earlier request's answer close behind this one's); else count.
int32_t ReplyWithoutStraysAfter(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count);

// The reply length to wait for: the length the frame at the start announces when it does, else
// the length the request expects.
int32_t WantedReplyLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                          int32_t expected);

// ---- a serial bus shared with other traffic ----
// Other masters and their slaves may talk on the same RS-485 line while the link waits.

// How many of the bytes may still be the reply: 0 when their start cannot open it (another unit,
// another function, a byte count the request cannot have), else as many as the reply will hold.
// Only these bytes show that the reply is still coming in.
int32_t ReplyBytesSoFar(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                        int32_t expected);

// The reply length to wait for on a shared line: as WantedReplyLength, but while the bytes cannot
// open the reply, more than they are (the reply may still follow them) and at least the length of
// the frame they begin, so that the wait neither ends on them nor takes them for the reply.
int32_t SerialWantedLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                           int32_t expected);

// How many bytes at the start are other traffic on the line: another master's read request
// (8 bytes, functions 1 to 4, valid CRC) that cannot be the reply, or bytes that cannot open the
// reply (the tail of a frame cut by the purge before the request, noise) in front of a whole frame
// or of a start the reply may have. 0 when there are none.
int32_t OtherTrafficAt(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count);

// What of the bytes a serial wait ends with is the reply: as ReplyWithoutStraysAfter, but other
// masters' requests behind the answer, and one frame that the end of the wait cut off behind it,
// are not part of it either; and bytes that are only the cut-off start of another unit's or
// another function's frame are no reply at all (0).
int32_t SerialReplyLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count);
