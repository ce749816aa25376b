#pragma once

#include <string>

namespace gavelon {

// Replaces, in place, the fixed character references of &quot; &amp; &lt; &gt; &circ; &tilde;
// and &nbsp; (named, decimal and hexadecimal forms, exact case) in that order. A later row
// sees what earlier rows produced: "&amp;lt;" becomes "<", "&amp;quot;" stays "&quot;".
// Then every other reference left: numeric ones (&#039; &#x27;) and the common named ones
// (&apos; &pound; &eacute; …). The fixed rows' characters keep to their listed forms, so the
// order above still decides what "&amp;…" gives.
void DecodeHtmlEntities(std::wstring& text);

}  // namespace gavelon
