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

SoldPriceAnswer SoldPricesOnFile::Ask(std::size_t site, const std::wstring& words,
                                      bool auctionsOnly) {
    const std::lock_guard lock(m_mutex);
    // Opened on the first question, on a worker: the window never waits for the file.
    if (!m_prices && !m_path.empty() && m_table.Open(m_path)) {
        m_prices = std::make_unique<SoldPrices>(m_table, m_nowUtc, m_read);
    }
    if (!m_prices) {
        SoldPriceAnswer answer;
        answer.Outcome = SoldAnswerOutcome::Unreachable;
        answer.Words = words;
        return answer;
    }
    return m_prices->Ask(site, words, auctionsOnly);
}

}  // namespace gavelon
