#pragma once
// Result codes of every controller operation (int, 0 = success). The numbers are part of what
// the pages turn into messages, so they never change.

inline constexpr int kResultOk = 0;
// The status read was answered with error 42; the controller kind is taken from its detail.
inline constexpr int kResultErrorReply42 = 1;
inline constexpr int kResultPortNotOpened = 100;
// Arming the receive wait or the write failed; also a block buffer or the work file that cannot be read.
inline constexpr int kResultWriteFailed = 101;
inline constexpr int kResultPortConfigFailed = 102;
// The wait for the reply ended without a received character (hang-up, line error) or reading failed.
inline constexpr int kResultReadFailed = 103;
inline constexpr int kResultWriteTimeout = 104;
inline constexpr int kResultNoReply = 105;
inline constexpr int kResultPortInUse = 106;
// Unsupported controller, or a status other than "0000".
inline constexpr int kResultUnsupportedPlc = 200;
// A reply of the wrong length or an unexpected error reply.
inline constexpr int kResultWrongReply = 202;
inline constexpr int kResultImageTooShort = 300;
inline constexpr int kResultRomFileNotCreated = 301;
inline constexpr int kResultCrcMismatch = 400;
inline constexpr int kResultBccMismatch = 401;
// A link-area backup file that cannot be read or is not a well-formed backup.
inline constexpr int kResultBackupFileUnusable = 500;
// No port was named and not exactly one controller port is connected.
inline constexpr int kResultNoControllerPort = 501;
