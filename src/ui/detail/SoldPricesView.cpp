/*
 * Asks what items matching some words sold for and shows the answer as a summary, a plot and a
 * table. Show and ShowSearch set the site, the words and the lines, then call Ask; TakeWords calls
 * it when the user edits the words. Ask empties the last answer, numbers the question and hands it
 * to the asker, whose callback leads to ShowAnswer. PlotAnswer draws from m_answer, m_bid and
 * m_myMax, so these have to be set before it runs.
 */
#include "ui/detail/SoldPricesView.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

#include "base/PageUrls.h"
#include "base/SiteTable.h"
#include "core/sold/TellingWords.h"
#include "parse/ShownCurrency.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/QtText.h"

namespace gavelon {

namespace {

constexpr int SummaryWidth = 260;
constexpr int ChartLeastWidth = 300;

QString WordsKey(const std::wstring& itemNumber) {
    return QStringLiteral("SoldWords/") + QString::fromStdWString(itemNumber);
}

// The currency follows the amount: 1234.5 and USD read "1,234.50 USD" in a United States locale.
QString Money(double amount, const std::wstring& currency) {
    return QLocale().toString(amount, 'f', 2) + u' ' + QString::fromStdWString(currency);
}

QString Moment(std::int64_t utc) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(utc).toLocalTime(),
                              QLocale::ShortFormat);
}

QString SpreadText(const PriceSpread& spread, const std::wstring& currency) {
    return SoldPricesView::tr("median %1, quartiles %2 to %3, lowest %4, highest %5")
        .arg(Money(spread.Median, currency), Money(spread.Q1, currency), Money(spread.Q3, currency),
             Money(spread.Min, currency), Money(spread.Max, currency));
}

}  // namespace

SoldPricesView::SoldPricesView(QWidget* parent)
    : QWidget(parent),
      m_words(new QLineEdit()),
      m_state(new QLabel()),
      m_counts(new QLabel()),
      m_figures(new QLabel()),
      m_useAsMyMax(new QPushButton(tr("Use as My Max"))),
      m_listingRows(new SoldListingsModel(this)),
      m_listings(new QTableView()),
      m_results(new QSplitter(Qt::Horizontal)) {
    auto* summary = new QWidget();
    auto* column = new QVBoxLayout(summary);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout();
    column->addLayout(form);
    column->addStretch(1);
    form->addRow(tr("Sold prices for:"), m_words);
    m_figures->setWordWrap(true);
    m_state->setWordWrap(true);
    form->addRow(m_counts);
    form->addRow(m_figures);
    form->addRow(m_state);
    form->addRow(m_useAsMyMax);
    summary->setFixedWidth(SummaryWidth);
    m_useAsMyMax->setEnabled(false);

    m_listings->setModel(m_listingRows);
    m_listings->verticalHeader()->hide();
    m_listings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listings->setWordWrap(false);
    m_listings->horizontalHeader()->setSectionResizeMode(SoldListingsModel::TitleColumn,
                                                         QHeaderView::Stretch);
    m_listings->setToolTip(tr("Double-click a listing, or press Enter, to open it on eBay."));
    m_results->setChildrenCollapsible(false);
    // The table is alone here until Chart() inserts the plot before it.
    m_results->addWidget(m_listings);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary);
    layout->addWidget(m_results, 1);
    connect(m_words, &QLineEdit::editingFinished, this, &SoldPricesView::TakeWords);
    connect(m_useAsMyMax, &QPushButton::clicked, this, [this] {
        // m_median is read at the click, so the amount is that of the answer then shown.
        if (m_median) {
            emit MyMaxChosen(m_itemId, *m_median);
        }
    });
    connect(m_listings, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (const QString address = ListingAddress(index.row()); !address.isEmpty()) {
            emit OpenListingRequested(address);
        }
    });
    m_state->setText(tr("Sold prices are not asked for."));
    // With no answer yet, this hides the table.
    PlotAnswer();
}

// The field finishes when it loses the focus, as it does while its children go: by then this
// view is no longer one to ask.
SoldPricesView::~SoldPricesView() {
    disconnect(m_words, nullptr, this, nullptr);
}

void SoldPricesView::SetAsker(Asker asker) {
    m_asker = std::move(asker);
}

QString SoldPricesView::RememberedWords(const std::wstring& itemNumber) {
    return QSettings(SettingsOrganization, SettingsApplication)
        .value(WordsKey(itemNumber))
        .toString();
}

// The lines' values are taken first, so that the same item's plot is redrawn with them and without
// a new question. A changed name counts as another item, because the words may come from it: an
// item first shown without a name is asked for once it has one.
void SoldPricesView::Show(std::int64_t itemId, const AuctionItem& item, double myMax) {
    // The bid line only where the bid is in the answer's currency; an item not yet read has
    // none.
    const std::size_t site = SiteOfDomain(item.Domain).value_or(UnitedStatesSite);
    m_bidCurrency =
        item.CurrencyUnit.empty() ? std::wstring() : ShownCurrencyCode(item.CurrencyUnit, site);
    m_bid = item.CurrentBid > 0 ? std::optional<double>(item.CurrentBid) : std::nullopt;
    m_myMax = myMax > 0 ? std::optional<double>(myMax) : std::nullopt;
    if (itemId == m_itemId && item.ItemName == m_itemName) {
        PlotAnswer();
        return;
    }
    m_itemId = itemId;
    m_itemNumber = item.eBayItemNumber;
    m_itemName = item.ItemName;
    m_site = site;
    m_auctionsOnly = true;
    m_words->setToolTip(
        tr("The words searched among sold listings; an edit is kept for this item."));
    m_useAsMyMax->setVisible(true);
    const QString remembered = RememberedWords(m_itemNumber);
    m_words->setText(remembered.isEmpty() ? QString::fromStdWString(TellingWords(m_itemName))
                                          : remembered);
    // Setting the field's text does not finish its editing, so TakeWords is not called and the
    // question is asked here.
    Ask();
}

void SoldPricesView::ShowSearch(const SearchQuery& query) {
    // The id of 0 and the empty name make the next item given to Show count as another one; the
    // empty item number tells TakeWords to keep nothing.
    m_itemId = 0;
    m_itemNumber.clear();
    m_itemName.clear();
    m_site = query.Site;
    // No item: no bid and no maximum to draw.
    m_bid.reset();
    m_bidCurrency.clear();
    m_myMax.reset();
    m_auctionsOnly = query.AuctionsOnly;
    m_words->setToolTip(tr("The words searched among sold listings."));
    m_useAsMyMax->setVisible(false);
    m_words->setText(QString::fromStdWString(query.Keywords));
    Ask();
}

QString SoldPricesView::ListingAddress(int row) const {
    const SoldListing* listing = m_listingRows->ListingAt(row);
    if (listing == nullptr || listing->ItemNumber.empty()) {
        return {};
    }
    // The rows belong to m_site: the methods that change it go on to Ask, which empties them.
    return FromWide(BuildUrl(ItemLinkUrlFormat, SiteTable[m_site].Domain, listing->ItemNumber));
}

SoldPricesChart& SoldPricesView::Chart() {
    // Made with the first answer: a window whose sold prices are never asked loads no chart.
    if (m_chart == nullptr) {
        m_chart = new SoldPricesChart();
        m_chart->setMinimumWidth(ChartLeastWidth);
        // The plot goes in front of the table, so index 0 below is the plot and 1 the table; the
        // splitter owns it from here.
        m_results->insertWidget(0, m_chart);
        // Halves at first: the table's wide columns would otherwise squeeze the plot's days.
        m_results->setStretchFactor(0, 1);
        m_results->setStretchFactor(1, 1);
        // The splitter shares out its real width in the ratio of these sizes, so 1200 to 1200
        // means halves.
        m_results->setSizes({ChartLeastWidth * 4, ChartLeastWidth * 4});
    }
    return *m_chart;
}

void SoldPricesView::PlotAnswer() {
    const bool shown = m_answer.has_value();
    m_listings->setVisible(shown);
    if (!shown) {
        if (m_chart != nullptr) {
            m_chart->hide();
        }
        m_listingRows->SetListings({});
        return;
    }
    // Chart() makes the plot when there is none, so m_chart can be used below.
    Chart().show();
    const std::wstring& currency = m_answer->Statistics.Currency;
    // Amounts are not converted: a bid in USD against an answer in EUR draws neither line. An item
    // without a currency passes, so its My Max still shows.
    const bool bidComparable = m_bidCurrency.empty() || m_bidCurrency == currency;
    m_chart->Plot(m_answer->Listings, currency, bidComparable ? m_bid : std::nullopt,
                  bidComparable ? m_myMax : std::nullopt, m_answer->ReadAt);
}

void SoldPricesView::TakeWords() {
    // Simplified as in Ask, so that extra spaces alone are no new question.
    const QString typed = m_words->text().simplified();
    // The field also finishes when it merely loses focus, as when its dialog closes.
    if (typed.toStdWString() == m_askedWords) {
        return;
    }
    if (m_itemNumber.empty()) {
        Ask();
        return;
    }
    QSettings settings(SettingsOrganization, SettingsApplication);
    // The name's own words need no keeping: a better cut of names later reaches this item too.
    if (typed == QString::fromStdWString(TellingWords(m_itemName))) {
        settings.remove(WordsKey(m_itemNumber));
    } else {
        // An emptied field is kept as empty text, which Show takes for no words remembered.
        settings.setValue(WordsKey(m_itemNumber), typed);
    }
    Ask();
}

void SoldPricesView::Ask() {
    m_median.reset();
    m_answer.reset();
    PlotAnswer();
    m_useAsMyMax->setEnabled(false);
    m_counts->clear();
    m_figures->clear();
    // Counted up even when nothing is asked below, so that a late answer to the former words
    // cannot fill a view whose words were emptied.
    const std::uint64_t question = ++m_question;
    const std::wstring words = m_words->text().simplified().toStdWString();
    m_askedWords = words;
    if (!m_asker || words.empty()) {
        m_state->setText(tr("Sold prices are not asked for."));
        return;
    }
    // Written before the asker is called, so that an answer given at once would replace this text
    // and not be overwritten by it.
    m_state->setText(tr("Asking eBay what such items sold for…"));
    // A dialog holding the view may be gone when the answer comes.
    m_asker(m_site, words, m_auctionsOnly,
            [view = QPointer<SoldPricesView>(this), question](const SoldPriceAnswer& answer) {
                // With question 1 still open when question 2 is asked, the answer to 1 finds
                // m_question at 2 and is dropped.
                if (view && question == view->m_question) {
                    view->ShowAnswer(answer);
                }
            });
}

// Ask has already emptied the labels, the median and the plot, so an outcome without listings only
// needs its state text.
void SoldPricesView::ShowAnswer(const SoldPriceAnswer& answer) {
    const SoldStatistics& statistics = answer.Statistics;
    switch (answer.Outcome) {
        case SoldAnswerOutcome::Read:
            m_state->setText(tr("Read now."));
            break;
        case SoldAnswerOutcome::Kept:
            m_state->setText(tr("Kept from %1.").arg(Moment(answer.ReadAt)));
            break;
        case SoldAnswerOutcome::Waiting:
            m_state->setText(
                tr("Waiting for the budget of pages until %1.").arg(Moment(answer.RetryAt)));
            break;
        case SoldAnswerOutcome::Unreachable:
            m_state->setText(tr("eBay could not be reached."));
            break;
        case SoldAnswerOutcome::Unreadable:
            m_state->setText(tr("eBay's answer could not be read."));
            break;
    }
    // Only a read or kept answer reaches m_answer; after the others a Show of the same item still
    // plots nothing.
    if (answer.Outcome != SoldAnswerOutcome::Read && answer.Outcome != SoldAnswerOutcome::Kept) {
        emit Answered();
        return;
    }
    m_answer = answer;
    m_listingRows->SetListings(answer.Listings);
    m_listings->resizeColumnsToContents();
    PlotAnswer();
    m_counts->setText(tr("%1 sold, %2 ended unsold").arg(statistics.Sold).arg(statistics.NotSold));
    QStringList figures;
    // Without prices the median stays empty and the button disabled, as Ask left them.
    if (statistics.Prices) {
        figures << SpreadText(*statistics.Prices, statistics.Currency);
        m_median = statistics.Prices->Median;
        m_useAsMyMax->setEnabled(true);
    } else {
        figures << tr("No sold price shows.");
    }
    if (statistics.WithShipping) {
        figures << tr("With shipping: %1")
                       .arg(SpreadText(*statistics.WithShipping, statistics.Currency));
    }
    m_figures->setText(figures.join(u'\n'));
    // Comes last, so that its receivers find the labels, rows and plot filled.
    emit Answered();
}

}  // namespace gavelon
