#pragma once

#include <string>

namespace gavelon {

// Replaces, in place, the fixed character references of &quot; &amp; &lt; &gt; &circ; &tilde;
// and &nbsp; (named, decimal and hexadecimal forms, exact case) in that order. A later row
// sees what earlier rows produced: "&amp;lt;" becomes "<", "&amp;quot;" stays "&quot;".
// Amounts are read after this alone, so "&#163;" still names GBP.
void DecodeHtmlEntities(std::wstring& text);

// Replaces, in place, every reference the fixed rows leave: numeric ones (&#039; &#x27;) and the
// common named ones (&apos; &pound; &eacute; …). The fixed rows' characters keep to their
// listed forms, so after DecodeHtmlEntities the rows' order still decides what "&amp;…" gives.
void DecodeOtherCharacterReferences(std::wstring& text);

// Both: what a shown text (a name, a seller's card) reads as.
void DecodeAllCharacterReferences(std::wstring& text);

}  // namespace gavelon
