#pragma once

#include <string>

namespace gavelon {

// Replaces, in place, the fixed character references of &quot; &amp; &lt; &gt; &circ; &tilde;
// and &nbsp; (named, decimal and hexadecimal forms, exact case) in that order. A later row
// sees what earlier rows produced: "&amp;lt;" becomes "<", "&amp;quot;" stays "&quot;".
void DecodeHtmlEntities(std::wstring& text);

}  // namespace gavelon
