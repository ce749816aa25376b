#pragma once

namespace gavelon::PageStatus {

// The codes GetPage returns. Callers judge a download by its text; the code only says why a
// text is empty or short.
inline constexpr int Complete = 0;
inline constexpr int BadUrl = 2;           // not an http or https address
inline constexpr int Unauthorized = 3;     // 401, and the prompt was cancelled or there is none
inline constexpr int InternetFailure = 8;  // name, connection, sending, receiving or time-out
// The body ended before its Content-Length, its last chunk or its compressed stream's end: the
// connection closed early. What came is part of a page, never a page.
inline constexpr int CutShort = 9;
// A redirect led to an address that is not http or https (file://, ftp://).
inline constexpr int RedirectRefused = 10;
inline constexpr int CorruptBody = -3;  // broken compressed data, or a preset dictionary
inline constexpr int OutOfMemory = -4;  // zlib ran out of memory, or the page is too large

// An answer with this HTTP status or above is an error page, never the page asked for.
inline constexpr int FirstHttpErrorStatus = 400;

}  // namespace gavelon::PageStatus
