/*
 * Answers questions about sold prices from a table that is opened late. SetDatabase only notes the
 * path; the first Ask or Kept after it opens the table and builds the one SoldPrices on it, which
 * later calls use again. One mutex is held through each whole call, so questions take turns.
 */
#include "core/sold/SoldPricesOnFile.h"

#include <utility>

namespace gavelon {

SoldPricesOnFile::SoldPricesOnFile(std::function<std::int64_t()> nowUtc,
                                   SoldPrices::PageReader read)
    : m_nowUtc(std::move(nowUtc)), m_read(std::move(read)) {}

void SoldPricesOnFile::SetDatabase(std::string path) {
    const std::lock_guard lock(m_mutex);
    m_path = std::move(path);
}

// A failed open leaves m_prices null, so the next question tries again. Once it is set, a new path
// changes nothing.
SoldPrices* SoldPricesOnFile::Prices() {
    // Opened on the first question, on a worker: the window never waits for the file.
    if (!m_prices && !m_path.empty() && m_table.Open(m_path)) {
        m_prices = std::make_unique<SoldPrices>(m_table, m_nowUtc, m_read);
    }
    return m_prices.get();
}

SoldPriceAnswer SoldPricesOnFile::Ask(std::size_t site, const std::wstring& words,
                                      bool auctionsOnly) {
    const std::lock_guard lock(m_mutex);
    if (SoldPrices* prices = Prices()) {
        return prices->Ask(site, words, auctionsOnly);
    }
    SoldPriceAnswer answer;
    answer.Outcome = SoldAnswerOutcome::Unreachable;
    answer.Words = words;
    return answer;
}

std::optional<SoldPriceAnswer> SoldPricesOnFile::Kept(std::size_t site, const std::wstring& words,
                                                      bool auctionsOnly) {
    const std::lock_guard lock(m_mutex);
    SoldPrices* prices = Prices();
    return prices ? prices->Kept(site, words, auctionsOnly) : std::nullopt;
}

}  // namespace gavelon
