#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/sold/SoldPrices.h"
#include "store/SoldPriceTbl.h"

namespace gavelon {

// The program's one SoldPrices, kept in the list's database file once that is known: the
// file is named on the database's thread, the questions come on workers, one at a time. It
// must outlive the workers that ask.
class SoldPricesOnFile {
public:
    explicit SoldPricesOnFile(std::function<std::int64_t()> nowUtc,
                              SoldPrices::PageReader read = ReadSoldSearchPage);
    SoldPricesOnFile(const SoldPricesOnFile&) = delete;
    SoldPricesOnFile& operator=(const SoldPricesOnFile&) = delete;

    // The list's file, which exists already; any thread.
    void SetDatabase(std::string path);
    // SoldPrices::Ask, on a worker; Unreachable while no file opens.
    SoldPriceAnswer Ask(std::size_t site, const std::wstring& words, bool auctionsOnly);

    // SoldPrices::Kept, on a worker; nullopt also while no file opens.
    std::optional<SoldPriceAnswer> Kept(std::size_t site, const std::wstring& words,
                                        bool auctionsOnly);

private:
    // The SoldPrices on the file, opened on the first question; null while none opens. With
    // m_mutex held.
    SoldPrices* Prices();

    const std::function<std::int64_t()> m_nowUtc;
    const SoldPrices::PageReader m_read;
    std::mutex m_mutex;
    std::string m_path;
    SoldPriceTbl m_table;
    std::unique_ptr<SoldPrices> m_prices;
};

}  // namespace gavelon
