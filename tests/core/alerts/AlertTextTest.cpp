/*
 * Checks the texts that alerts are built from: cleaning to one line, encoding for mail headers,
 * times, and the wording of the test alert. Encoded headers are checked by decoding them again
 * with a small decoder and comparing with the cleaned text, because encoding cleans as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "core/alerts/AlertText.h"

namespace gavelon {
namespace {

TEST(AlertTextTest, OneLineTakesOutLineBreaksAndControls) {
    // A run of breaks or blanks becomes one space and the ends are trimmed. Only the escape byte
    // itself goes, so its "[31m" stays; U+2028 counts as a line break, and an invalid byte becomes
    // U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"Brass lamp", "Brass lamp"},
        {"Lamp\r\nBcc: x@y", "Lamp Bcc: x@y"},
        {"  a\t\tb \x1b[31m ", "a b [31m"},
        {"line\xe2\x80\xa8sep", "line sep"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},
        {"für", "für"},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(OneLine(text), line) << text;
    }
}

// Decodes what EncodedHeaderWord wrote, as a mail reader would.
std::string DecodeWords(const std::string& encoded) {
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t at = 0;
    while ((at = encoded.find("=?UTF-8?B?", at)) != std::string::npos) {
        at += 10;
        const std::size_t end = encoded.find("?=", at);
        unsigned bits = 0;
        int count = 0;
        // Each Base64 digit adds six bits, and a byte is written once eight are waiting. "QQ=="
        // gives 12 bits: one byte, 0x41, and four left over that are dropped.
        for (std::size_t i = at; i < end && encoded[i] != '='; ++i) {
            bits = (bits << 6) | static_cast<unsigned>(Digits.find(encoded[i]));
            count += 6;
            if (count >= 8) {
                count -= 8;
                out += static_cast<char>((bits >> count) & 0xFF);
            }
        }
        at = end + 2;
    }
    return out;
}

TEST(AlertTextTest, HeaderWordsAreEncodedOnlyWhenNeededAndKeepWholeCharacters) {
    EXPECT_EQ(EncodedHeaderWord("Brass lamp"), "Brass lamp");
    EXPECT_EQ(EncodedHeaderWord("Lamp\r\nX: y"), "Lamp X: y");
    // Plain text that looks like an encoded word is encoded, so that it reads as written.
    EXPECT_EQ(DecodeWords(EncodedHeaderWord("=?UTF-8?B?QQ==?=")), "=?UTF-8?B?QQ==?=");
    std::string name;
    // 40 times 6 bytes plus 3 for the euro sign make 243 bytes, too long for one encoded word, so
    // the text has to be split, with multi-byte characters near the cuts.
    for (int i = 0; i < 40; ++i) {
        name += "Büro ";
    }
    name += "€";
    const std::string encoded = EncodedHeaderWord(name);
    EXPECT_EQ(DecodeWords(encoded), OneLine(name));
    std::size_t start = 0;
    // Walks the words between single spaces. On the last word `space` is npos: substr then takes
    // the rest, and `start` becomes npos and ends the loop.
    for (std::size_t space = encoded.find(' '); start != std::string::npos;
         start = space == std::string::npos ? space : space + 1, space = encoded.find(' ', start)) {
        const std::string word = encoded.substr(start, space - start);
        // RFC 2047 allows an encoded word at most 75 characters, its markers included.
        EXPECT_LE(word.size(), 75U);
        // Each word decodes to whole UTF-8 characters.
        EXPECT_EQ(ToUtf8(FromUtf8(DecodeWords(word))), DecodeWords(word));
    }
}

TEST(AlertTextTest, TimesReadAsWritten) {
    EXPECT_EQ(IsoUtc(1'800'000'000), "2027-01-15T08:00:00Z");
    EXPECT_EQ(TimeLeftWords(270), "4m 30s");
    // The two largest units are shown, the second padded to two digits: 7500 s is 2 h and 300 s,
    // hence "05m".
    EXPECT_EQ(TimeLeftWords(7500), "2h 05m");
    EXPECT_EQ(TimeLeftWords(90000), "1d 01h");
    EXPECT_EQ(TimeLeftWords(0), "ended");
}

TEST(AlertTextTest, TheTestAlertSaysItIsATest) {
    const RemoteAlert alert = MakeTestAlert(1'800'000'000);
    EXPECT_EQ(AlertTitle(alert), "Test alert from Gavelon");
    EXPECT_THAT(AlertMessage(alert), testing::StartsWith("This is a test"));
}

}  // namespace
}  // namespace gavelon
