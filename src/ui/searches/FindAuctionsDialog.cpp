/*
 * Lets the user describe an auction search, run it and act on the matches. Query() turns the form
 * into a SearchQuery, StartSearch passes that to the Searcher, and the answer comes back through
 * ShowFound, which fills m_matches and the table together. Row n of the table stands for
 * m_matches[n], and AddChosen depends on that to turn selected rows back into matches. The dialog
 * changes no list itself: adding, saving and asking for sold prices leave as signals, and the
 * owner reports back through Tell.
 */
#include "ui/searches/FindAuctionsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

#include "base/SiteTable.h"
#include "core/list/TimeLeft.h"
#include "ui/list/RowTexts.h"
#include "ui/window/QtText.h"
#include "ui/window/SiteNames.h"

namespace gavelon {
namespace {

// Column positions in the results table. The header labels in BuildResults are given in this same
// order, and MatchColumns, being last, is the number of columns.
enum ResultColumn {
    MatchNumber,
    MatchName,
    MatchBid,
    MatchShipping,
    MatchBuyItNow,
    MatchBids,
    MatchTimeLeft,
    MatchSeller,
    MatchColumns
};

// An amount in the match's currency, as the user's locale writes numbers; blank when unknown.
QString AmountText(const SearchMatch& match, double amount) {
    // A negative amount means unknown, while zero is a real value, so a Shipping of 0 still
    // prints. In a US English locale, 1234.5 with the currency "USD" reads "USD 1,234.50".
    if (amount < 0) {
        return QString();
    }
    return QStringLiteral("%1 %2").arg(FromWide(match.Currency),
                                       QLocale().toString(amount, 'f', 2));
}

// The returned item has no owner until the caller passes it to setItem, which gives it to the
// table. Bold is the one mark that sets a fresh match apart.
QTableWidgetItem* Cell(const QString& text, bool fresh) {
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (fresh) {
        QFont font = cell->font();
        font.setBold(true);
        cell->setFont(font);
    }
    return cell;
}

}  // namespace

FindAuctionsDialog::FindAuctionsDialog(QWidget* parent, Searcher search,
                                       std::function<std::int64_t()> ebayNow)
    : QDialog(parent), m_search(std::move(search)), m_ebayNow(std::move(ebayNow)) {
    setWindowTitle(tr("Find Auctions"));
    setObjectName(QStringLiteral("FindAuctionsDialog"));
    // Must exist before the two Build methods run: both fetch it again through layout() and append
    // to it, so their order here is the order on screen, from the form down to the Close button.
    auto* layout = new QVBoxLayout(this);
    BuildForm();
    BuildResults();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(760, 520);
}

void FindAuctionsDialog::BuildForm() {
    auto* form = new QFormLayout();
    m_keywords = new QLineEdit(this);
    m_keywords->setPlaceholderText(tr("Words in the title"));
    m_site = new QComboBox(this);
    // Entries are added in site order, so an entry's index is the site's index; SetQuery and
    // Query() convert between the two on that basis.
    for (std::size_t site = 0; site < SiteCount; ++site) {
        m_site->addItem(SiteName(site));
    }
    m_maxPrice = new QDoubleSpinBox(this);
    m_maxPrice->setRange(0, 10'000'000);
    m_maxPrice->setDecimals(2);
    // The special text replaces the number at the minimum of the range, so "Any" stands for 0 and
    // Query() then hands out a MaxPrice of 0. The hours below work the same way, from 0 for "Any
    // time" up to 720, which is 30 days.
    m_maxPrice->setSpecialValueText(tr("Any"));
    m_endingWithin = new QSpinBox(this);
    m_endingWithin->setRange(0, 24 * 30);
    m_endingWithin->setSuffix(tr(" hours"));
    m_endingWithin->setSpecialValueText(tr("Any time"));
    m_auctionsOnly = new QCheckBox(tr("Auctions only"), this);
    m_auctionsOnly->setChecked(true);
    m_searchButton = new QPushButton(tr("&Search"), this);
    m_searchButton->setDefault(true);
    m_soldButton = new QPushButton(tr("Sold &Prices..."), this);
    m_soldButton->setToolTip(tr("What listings with these words sold for on the site"));
    m_soldButton->setEnabled(false);
    auto* words = new QHBoxLayout();
    words->addWidget(m_keywords, 1);
    words->addWidget(m_searchButton);
    words->addWidget(m_soldButton);
    // The words' row is a layout, which a form gives no buddy: its label is made here so that
    // "&" marks the access key instead of showing.
    auto* wordsLabel = new QLabel(tr("&Keywords:"), this);
    wordsLabel->setBuddy(m_keywords);
    form->addRow(wordsLabel, words);
    form->addRow(tr("S&ite:"), m_site);
    form->addRow(tr("&Maximum price:"), m_maxPrice);
    form->addRow(tr("&Ending within:"), m_endingWithin);
    form->addRow(QString(), m_auctionsOnly);
    // The cast holds because the constructor has already installed a QVBoxLayout on the dialog;
    // another kind of layout there would break it and the one in BuildResults.
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    connect(m_searchButton, &QPushButton::clicked, this, &FindAuctionsDialog::StartSearch);
    connect(m_keywords, &QLineEdit::returnPressed, this, &FindAuctionsDialog::StartSearch);
    // Blanks alone count as no words, just as Query() would reduce them to an empty string. The
    // signal also fires when SetQuery sets the text, so the button is right for a query that was
    // not typed.
    connect(m_keywords, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_soldButton->setEnabled(!text.simplified().isEmpty());
    });
    // Sends the form as it stands now, which need not be the search whose matches are in the
    // table.
    connect(m_soldButton, &QPushButton::clicked, this,
            [this] { emit SoldPricesRequested(Query()); });
}

void FindAuctionsDialog::BuildResults() {
    m_results = new QTableWidget(0, MatchColumns, this);
    m_results->setHorizontalHeaderLabels({tr("Item Number"), tr("Item Name"), tr("Current Bid"),
                                          tr("Shipping"), tr("Buy It Now"), tr("Bids"),
                                          tr("Time Left"), tr("Seller")});
    m_results->horizontalHeader()->setSectionResizeMode(MatchName, QHeaderView::Stretch);
    m_results->verticalHeader()->hide();
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_status = new QLabel(this);
    m_groupLabel = new QLabel(tr("Add to &group:"), this);
    m_group = new QComboBox(this);
    m_groupLabel->setBuddy(m_group);
    m_add = new QPushButton(tr("&Add"), this);
    m_addAll = new QPushButton(tr("Add A&ll"), this);
    m_autoAdd = new QCheckBox(tr("Add new matches by themselves"), this);
    m_save = new QPushButton(tr("Sa&ve Search..."), this);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_groupLabel);
    buttons->addWidget(m_group);
    buttons->addWidget(m_add);
    buttons->addWidget(m_addAll);
    buttons->addStretch(1);
    buttons->addWidget(m_autoAdd);
    buttons->addWidget(m_save);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(m_results, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    // Leaves the box with its "No group" entry and hides it, so ChosenGroup() answers 0 even if
    // the owner has not given any groups yet.
    SetGroups({});
    connect(m_add, &QPushButton::clicked, this, [this] { AddChosen(false); });
    connect(m_addAll, &QPushButton::clicked, this, [this] { AddChosen(true); });
    connect(m_save, &QPushButton::clicked, this, &FindAuctionsDialog::AskNameAndSave);
    connect(m_results, &QTableWidget::itemDoubleClicked, this, [this] { AddChosen(false); });
}

void FindAuctionsDialog::SetGroups(const std::vector<ItemGroup>& groups) {
    m_group->clear();
    // The entry's data is the group id that ChosenGroup() returns, with 0 for no group. Being
    // added first to an emptied box, this entry is also the one chosen after a rebuild.
    m_group->addItem(tr("No group"), 0);
    for (const ItemGroup& group : groups) {
        m_group->addItem(FromWide(group.Name), group.GroupID);
    }
    m_groupLabel->setVisible(!groups.empty());
    m_group->setVisible(!groups.empty());
}

int FindAuctionsDialog::ChosenGroup() const {
    return m_group->currentData().toInt();
}

void FindAuctionsDialog::SetQuery(const SearchQuery& query) {
    m_keywords->setText(FromWide(query.Keywords));
    // The remainder keeps the index inside the box whatever site the query holds: SiteCount + 2
    // selects entry 2.
    m_site->setCurrentIndex(static_cast<int>(query.Site % SiteCount));
    m_maxPrice->setValue(query.MaxPrice);
    // The spin boxes clamp to their ranges, so a query read back can differ from the one set: 1000
    // hours become 720.
    m_endingWithin->setValue(query.EndingWithinHours);
    m_auctionsOnly->setChecked(query.AuctionsOnly);
}

SearchQuery FindAuctionsDialog::Query() const {
    // Trims the ends and folds runs of blanks, so "  desk   lamp " is searched as "desk lamp". The
    // site index is raised to 0 below because a box without a choice reports -1, which would turn
    // into a huge unsigned number.
    return {.Keywords = ToWide(m_keywords->text().simplified()),
            .Site = static_cast<std::size_t>(std::max(m_site->currentIndex(), 0)),
            .MaxPrice = m_maxPrice->value(),
            .EndingWithinHours = m_endingWithin->value(),
            .AuctionsOnly = m_auctionsOnly->isChecked()};
}

void FindAuctionsDialog::StartSearch() {
    const SearchQuery query = Query();
    if (query.Keywords.empty()) {
        Tell(tr("Type the words to look for."));
        m_keywords->setFocus();
        return;
    }
    // Numbers the searches so that a late answer can be told apart. Return in the keywords field
    // can start search 2 while search 1 is still running and the button is disabled; the answer to
    // 1 then finds m_searchNumber at 2 and is dropped.
    const std::uint64_t number = ++m_searchNumber;
    m_searchButton->setEnabled(false);
    Tell(tr("Searching..."));
    // The answer may come after the dialog is destroyed, so the callback holds a QPointer, which
    // turns null by then, and not a bare pointer.
    m_search(query,
             [dialog = QPointer<FindAuctionsDialog>(this), number](const FoundMatches& found) {
                 if (dialog && number == dialog->m_searchNumber) {
                     dialog->ShowFound(found);
                 }
             });
}

void FindAuctionsDialog::ShowFound(const FoundMatches& found, const std::set<std::wstring>& fresh) {
    // Comes before the outcome is looked at, so that a failed search can be tried again. The two
    // failures return without touching m_matches or the table, which keeps earlier matches on
    // screen and still addable.
    m_searchButton->setEnabled(true);
    if (found.Outcome == SearchOutcome::Unreachable) {
        Tell(tr("eBay could not be reached; the matches shown are the last ones found."));
        return;
    }
    if (found.Outcome == SearchOutcome::Unreadable) {
        Tell(tr("eBay's answer could not be read as search results."));
        return;
    }
    m_matches = found.Matches;
    // With sorting on, setItem could move the row being filled, and the rows would no longer line
    // up with m_matches.
    m_results->setSortingEnabled(false);
    m_results->setRowCount(static_cast<int>(m_matches.size()));
    // Read once, so that the times left in all rows are measured from the same moment.
    const std::int64_t now = m_ebayNow();
    for (int row = 0; row < m_results->rowCount(); ++row) {
        const SearchMatch& match = m_matches[static_cast<std::size_t>(row)];
        const bool isFresh = fresh.contains(match.ItemNumber);
        m_results->setItem(row, MatchNumber, Cell(FromWide(match.ItemNumber), isFresh));
        m_results->setItem(row, MatchName, Cell(FromWide(match.Name), isFresh));
        m_results->setItem(row, MatchBid, Cell(AmountText(match, match.Bid), isFresh));
        m_results->setItem(row, MatchShipping, Cell(AmountText(match, match.Shipping), isFresh));
        m_results->setItem(row, MatchBuyItNow, Cell(AmountText(match, match.BuyItNow), isFresh));
        // A negative count means unknown and stays blank; 0 bids is shown as 0.
        m_results->setItem(
            row, MatchBids,
            Cell(match.Bids >= 0 ? QString::number(match.Bids) : QString(), isFresh));
        m_results->setItem(row, MatchTimeLeft,
                           Cell(TimeLeftText(TimeLeftAt(match.EndUtc, now)), isFresh));
        m_results->setItem(row, MatchSeller, Cell(FromWide(match.Seller), isFresh));
    }
    const QString source =
        found.Source == SampleSource::Api ? tr("eBay's API") : tr("eBay's search page");
    const auto count = static_cast<int>(m_matches.size());
    QString told = count == 1 ? tr("1 match from %1.").arg(source)
                              : tr("%1 matches from %2.").arg(count).arg(source);
    if (!fresh.empty()) {
        told += QLatin1Char(' ') + tr("%1 of them new.").arg(fresh.size());
    }
    Tell(told);
}

void FindAuctionsDialog::Tell(const QString& text) {
    m_status->setText(text);
}

void FindAuctionsDialog::AddChosen(bool all) {
    std::vector<SearchMatch> chosen;
    if (all) {
        chosen = m_matches;
    } else {
        // Selection works by whole rows, so a click in any cell is enough for its row to be listed
        // here, once for each row.
        for (const QModelIndex& row : m_results->selectionModel()->selectedRows()) {
            chosen.push_back(m_matches[static_cast<std::size_t>(row.row())]);
        }
    }
    // Also reached by Add All when there are no matches yet, so AddRequested is not sent with an
    // empty list.
    if (chosen.empty()) {
        Tell(tr("Choose the matches to add, or Add All."));
        return;
    }
    emit AddRequested(chosen, ChosenGroup());
}

void FindAuctionsDialog::AskNameAndSave() {
    const SearchQuery query = Query();
    if (query.Keywords.empty()) {
        Tell(tr("Type the words to look for."));
        return;
    }
    bool named = false;
    // The keywords are offered as the name. Cancelling leaves `named` false, and a name of blanks
    // alone simplifies to nothing; either way no search is saved.
    const QString name = QInputDialog::getText(this, tr("Save Search"), tr("Name:"),
                                               QLineEdit::Normal, m_keywords->text(), &named)
                             .simplified();
    if (!named || name.isEmpty()) {
        return;
    }
    SavedSearch search{.Name = ToWide(name),
                       .Query = query,
                       .AutoAdd = m_autoAdd->isChecked(),
                       .AutoAddGroup = ChosenGroup()};
    // What is shown now has been seen: only later matches count as new.
    for (const SearchMatch& match : m_matches) {
        search.Seen.push_back(match.ItemNumber);
    }
    // Whether the search was kept is for the receiver to tell, through Tell.
    emit SaveRequested(search);
}

}  // namespace gavelon
