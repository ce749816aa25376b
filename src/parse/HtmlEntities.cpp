#include "parse/HtmlEntities.h"

#include <string_view>

#include "parse/Text.h"

namespace gavelon {
namespace {

struct CharacterReference {
    std::wstring_view named;
    std::wstring_view decimal;
    std::wstring_view hexadecimal;
    std::wstring_view replacement;
};

constexpr CharacterReference References[] = {
    {L"&quot;", L"&#34;", L"&#x22;", L"\""},  {L"&amp;", L"&#38;", L"&#x26;", L"&"},
    {L"&lt;", L"&#60;", L"&#x3C;", L"<"},     {L"&gt;", L"&#62;", L"&#x3E;", L">"},
    {L"&circ;", L"&#710;", L"&#x2C6;", L"^"}, {L"&tilde;", L"&#732;", L"&#x2DC;", L"~"},
    {L"&nbsp;", L"&#160;", L"&#xA0;", L" "},
};

}  // namespace

void DecodeHtmlEntities(std::wstring& text) {
    if (text.find(L'&') == std::wstring::npos) {
        return;
    }
    for (const CharacterReference& reference : References) {
        ReplaceAll(text, reference.named, reference.replacement);
        ReplaceAll(text, reference.decimal, reference.replacement);
        ReplaceAll(text, reference.hexadecimal, reference.replacement);
    }
}

}  // namespace gavelon
