/*
 * Builds the title, message and time texts of a remote alert and makes text from outside fit for a
 * single line or a mail header. OneLine is the base: titles, currencies and header values go
 * through it before they are used. EncodedHeaderWord adds Base64 where plain ASCII will not do.
 * AlertMessage takes its first line from the lead and rule texts shared with the other alerts,
 * then adds the bid and the time left.
 */
#include "core/alerts/AlertText.h"

#include <cstdio>

#include "base/CivilTime.h"
#include "base/Utf8.h"
#include "core/alerts/AlertRules.h"

namespace gavelon {
namespace {

// Base64 (RFC 4648) of the bytes.
std::string Base64(std::string_view bytes) {
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t at = 0;
    for (; at + 2 < bytes.size(); at += 3) {
        // The casts to unsigned char keep bytes from 0x80 up from turning negative and spilling
        // ones into the higher bits.
        const unsigned value = (static_cast<unsigned char>(bytes[at]) << 16) |
                               (static_cast<unsigned char>(bytes[at + 1]) << 8) |
                               static_cast<unsigned char>(bytes[at + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) {
            out += Digits[(value >> shift) & 0x3F];
        }
    }
    // One or two bytes are left over, and the output is padded to four characters. "Hi" gives
    // 0x486900, whose first three groups of six bits are 18, 6 and 36: "SGk=".
    if (const std::size_t rest = bytes.size() - at; rest > 0) {
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (rest == 2) {
            value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        }
        out += Digits[(value >> 18) & 0x3F];
        out += Digits[(value >> 12) & 0x3F];
        out += rest == 2 ? Digits[(value >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::string Amount(double value) {
    // snprintf cuts a text that does not fit, so a huge amount is shortened and does not overrun
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::string OneLine(std::string_view text) {
    // Through wide text and back: invalid UTF-8 comes out as U+FFFD.
    const std::wstring wide = FromUtf8(text);
    std::wstring clean;
    for (const wchar_t c : wide) {
        const bool control =
            c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029;
        const wchar_t shown = control ? L' ' : c;
        // Skips a blank at the start or after another blank, so at most one is left at the end for
        // the loop below. " a\r\n b " becomes "a b".
        if (shown == L' ' && (clean.empty() || clean.back() == L' ')) {
            continue;
        }
        clean += shown;
    }
    while (!clean.empty() && clean.back() == L' ') {
        clean.pop_back();
    }
    return ToUtf8(clean);
}

std::string EncodedHeaderWord(std::string_view text) {
    const std::string line = OneLine(text);
    bool ascii = true;
    for (const char c : line) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    // "=?" inside plain text would read as the start of an encoded word.
    if (ascii && line.find("=?") == std::string::npos) {
        return line;
    }
    // Each word holds whole characters, at most 45 bytes: 60 in Base64, under 76 in all.
    std::string encoded;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = std::min(at + 45, line.size());
        // Steps back while the cut would fall inside a character. With 44 ASCII bytes and then a
        // two-byte character, `end` moves from 45 to 44. OneLine has made the UTF-8 valid, so the
        // step back is at most three bytes and the loop moves on.
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
            --end;
        }
        // Mail readers drop the space between neighbouring encoded words, so the pieces join up
        // without a gap.
        encoded += (encoded.empty() ? "" : " ") + std::string("=?UTF-8?B?") +
                   Base64(std::string_view(line).substr(at, end - at)) + "?=";
        at = end;
    }
    return encoded;
}

std::string AlertTitle(const RemoteAlert& alert) {
    return alert.test ? "Test alert from Gavelon" : OneLine(alert.name);
}

// Shows the two largest units and cuts the rest off without rounding: 93784 seconds, which is 1
// day, 2 hours, 3 minutes and 4 seconds, reads "1d 02h". Under an hour the minutes stay even at
// zero, as in "0m 59s".
std::string TimeLeftWords(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return "ended";
    }
    char text[48];
    const std::int64_t days = secondsLeft / 86400;
    const std::int64_t hours = secondsLeft % 86400 / 3600;
    const std::int64_t minutes = secondsLeft % 3600 / 60;
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldd %02lldh", static_cast<long long>(days),
                      static_cast<long long>(hours));
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%lldh %02lldm", static_cast<long long>(hours),
                      static_cast<long long>(minutes));
    } else {
        std::snprintf(text, sizeof text, "%lldm %02llds", static_cast<long long>(minutes),
                      static_cast<long long>(secondsLeft % 60));
    }
    return text;
}

std::string AlertMessage(const RemoteAlert& alert) {
    std::string why;
    if (alert.cause == AlertCause::Lead) {
        why = ToUtf8(LeadText(alert.leadMinutes));
    } else if (alert.cause == AlertCause::Ended) {
        why = "Ended: " + (alert.result.empty() ? std::string("Ended") : alert.result);
    } else {
        // An empty item will do, since RuleText looks at the item only for Ended, which is handled
        // above from the alert's own result text.
        why = ToUtf8(RuleText(alert.cause, AuctionItem{}));
    }
    std::string message;
    if (alert.test) {
        message += "This is a test: the item is made up.\n";
    }
    message += why + "\n";
    message += "Current bid: " + Amount(alert.bid) + " " + OneLine(alert.currency) + " (" +
               std::to_string(alert.bids) + (alert.bids == 1 ? " bid)" : " bids)") + "\n";
    message += "Time left: " + TimeLeftWords(alert.secondsLeft);
    return message;
}

// The Z is written as it stands and no offset is applied, so `utc` must already count seconds in
// UTC.
std::string IsoUtc(std::int64_t utc) {
    const CivilTime civil = CivilFromWallSeconds(utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(civil.Year), civil.Month, civil.Day, civil.Hour,
                  civil.Minute, civil.Second);
    return text;
}

}  // namespace gavelon
