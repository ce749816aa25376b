/*
 * Moves each question through two stages. Show compares the questions with those it knows and has
 * LookUp read the kept answers of the new ones; Looked shows them and queues what has no fresh
 * answer. Tick then sends the queue's front to SoldPrices, and Answered shows the result or puts
 * the question back. Results can come late, so they are matched against m_questions before they
 * are shown.
 */
#include "core/sold/SellsFor.h"

#include <utility>

namespace gavelon {
namespace {

std::optional<SellsForValue> ValueOf(const SoldPriceAnswer& answer) {
    if (!answer.Statistics.Prices) {
        return std::nullopt;
    }
    return SellsForValue{answer.Statistics.Prices->Median, answer.Statistics.Currency};
}

}  // namespace

SellsFor::SellsFor(SoldPricesOnFile& prices, std::function<std::int64_t()> nowUtc,
                   BackgroundRunner runInBackground, WindowPoster postToWindow, Shower show)
    : m_prices(prices),
      m_nowUtc(std::move(nowUtc)),
      m_runInBackground(std::move(runInBackground)),
      m_postToWindow(std::move(postToWindow)),
      m_show(std::move(show)) {}

void SellsFor::Show(const std::vector<SellsForQuestion>& questions) {
    m_shown = true;
    std::map<std::int64_t, SellsForQuestion> current;
    std::vector<SellsForQuestion> fresh;
    for (const SellsForQuestion& question : questions) {
        current.emplace(question.ItemId, question);
        const auto known = m_questions.find(question.ItemId);
        // The whole question is compared, so an item whose site or words changed is looked up
        // again like a new one.
        if (known == m_questions.end() || known->second != question) {
            fresh.push_back(question);
        }
    }
    m_questions = std::move(current);
    // Must follow the assignment above, because Current looks in m_questions: questions for items
    // that left or changed drop out of the queue.
    std::erase_if(m_waiting, [this](const SellsForQuestion& q) { return !Current(q); });
    if (!fresh.empty()) {
        LookUp(std::move(fresh));
    }
}

// m_asking stays as it is: a question already sent is still out, and Tick must not send a second
// beside it if the column shows again before the answer. With m_questions empty, the next Show
// takes every item as new.
void SellsFor::Hide() {
    m_shown = false;
    ++m_showing;
    m_questions.clear();
    m_waiting.clear();
}

bool SellsFor::Current(const SellsForQuestion& question) const {
    const auto known = m_questions.find(question.ItemId);
    return known != m_questions.end() && known->second == question;
}

// The kept answers are read together on one worker: a list of hundreds asks the file once each,
// never eBay.
void SellsFor::LookUp(std::vector<SellsForQuestion> questions) {
    m_runInBackground([this, alive = m_alive, post = m_postToWindow, showing = m_showing,
                       questions = std::move(questions)] {
        std::vector<std::pair<SellsForQuestion, std::optional<SoldPriceAnswer>>> found;
        found.reserve(questions.size());
        for (const SellsForQuestion& question : questions) {
            found.emplace_back(question, m_prices.Kept(question.Site, question.Words, true));
        }
        post([this, alive, showing, found = std::move(found)] {
            // A different number means the column was hidden since. The next Show looks its items
            // up again, so taking these results too could queue an item twice.
            if (!*alive || showing != m_showing) {
                return;
            }
            for (const auto& [question, kept] : found) {
                Looked(question, kept);
            }
        });
    });
}

void SellsFor::Looked(const SellsForQuestion& question,
                      const std::optional<SoldPriceAnswer>& kept) {
    if (!Current(question)) {
        return;
    }
    m_show(question.ItemId, kept ? ValueOf(*kept) : std::nullopt);
    // A stale answer is shown all the same, and its question queued, so the column has a value
    // while the newer one is awaited.
    if (!kept || !SoldPrices::Fresh(kept->ReadAt, m_nowUtc())) {
        m_waiting.push_back(question);
    }
}

void SellsFor::Tick() {
    if (!m_shown || m_asking || m_waiting.empty() || m_nowUtc() < m_askNotBefore) {
        return;
    }
    const SellsForQuestion question = m_waiting.front();
    m_waiting.pop_front();
    m_asking = true;
    m_runInBackground([this, alive = m_alive, post = m_postToWindow, question] {
        SoldPriceAnswer answer = m_prices.Ask(question.Site, question.Words, true);
        post([this, alive, question, answer = std::move(answer)] {
            if (*alive) {
                Answered(question, answer);
            }
        });
    });
}

void SellsFor::Answered(const SellsForQuestion& question, const SoldPriceAnswer& answer) {
    m_asking = false;
    switch (answer.Outcome) {
        case SoldAnswerOutcome::Read:
            // The next page could not go sooner anyway: no question is sent only to be refused.
            m_askNotBefore = answer.ReadAt + SoldPageBudget::MinimumGap;
            [[fallthrough]];
        // A kept answer took no page, so m_askNotBefore stays and the next Tick may ask at once.
        case SoldAnswerOutcome::Kept:
            if (m_shown && Current(question)) {
                m_show(question.ItemId, ValueOf(answer));
            }
            break;
        case SoldAnswerOutcome::Waiting:
            // Another asker took the page first (the detail pane): this one waits its turn.
            m_askNotBefore = answer.RetryAt;
            // Put at the front, so that it keeps its turn ahead of the questions queued behind it.
            if (m_shown && Current(question)) {
                m_waiting.push_front(question);
            }
            break;
        case SoldAnswerOutcome::Unreachable:
        // The question stays in m_questions, so a repeated Show does not take it as new; Hide
        // clears it.
        case SoldAnswerOutcome::Unreadable:
            break;
    }
}

}  // namespace gavelon
