/*
 * Lays out the watch list's form by hand and passes on what the user does in it. The constructor
 * makes the controls, joins their signals to the panel's own and places them; each resize places
 * them again from dialog units, the font and the size of the texts. The panel makes no decisions
 * about the list: it hands out the entered text and the chosen site, and shows a hint over the
 * grid while the model has no rows.
 */
#include "ui/window/WatchListPanel.h"

#include <QResizeEvent>

#include <algorithm>

#include "base/SiteTable.h"
#include "ui/window/DialogUnits.h"
#include "ui/window/QtText.h"
#include "ui/window/SiteNames.h"

namespace gavelon {

// The hint is a child of the grid's viewport, so m_grid must be declared before it: it is then
// built first and destroyed after the hint.
WatchListPanel::WatchListPanel(QWidget* parent)
    : QWidget(parent),
      m_entryLabel(tr("eBay Item Number"), this),
      m_entry(this),
      m_addButton(tr("Add to List"), this),
      m_siteLabel(tr("eBay Site"), this),
      m_siteBox(this),
      m_filter(this),
      m_grid(this),
      m_emptyHint(tr("Your watch list is empty. To watch an auction, type or paste its item "
                     "number or its eBay address in the box above and press Add to List, or "
                     "drop its link on this list."),
                  m_grid.viewport()) {
    m_entry.setPlaceholderText(tr("e.g. 110123456789"));
    m_emptyHint.setWordWrap(true);
    m_emptyHint.setAlignment(Qt::AlignCenter);
    // Clicks and drops reach the grid under it.
    m_emptyHint.setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both signals share one signature, so one loop connects them; a model reset has another and
    // is connected by itself.
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(&m_grid.Model(), signal, this, &WatchListPanel::ShowEmptyListHint);
    }
    connect(&m_grid.Model(), &QAbstractItemModel::modelReset, this,
            &WatchListPanel::ShowEmptyListHint);
    // Qt lets Enter press a default button by itself only in a dialog, hence the returnPressed
    // connection further down.
    m_addButton.setDefault(true);
    m_siteBox.setEditable(false);
    m_siteBox.setToolTip(
        tr("The site of the items added from now on; the items in the list stay on theirs"));
    m_siteBox.setMaxVisibleItems(static_cast<int>(SiteCount));

    // Tab follows the form's template order.
    setTabOrder(&m_entry, &m_addButton);
    setTabOrder(&m_addButton, &m_grid);
    setTabOrder(&m_grid, &m_siteBox);
    setTabOrder(&m_siteBox, &m_filter);

    // Enter in the entry presses the default button.
    connect(&m_entry, &QLineEdit::returnPressed, &m_addButton, &QPushButton::click);
    connect(&m_addButton, &QPushButton::clicked, this, &WatchListPanel::AddToListClicked);
    connect(&m_siteBox, &QComboBox::activated, this, &WatchListPanel::SiteChosen);
    connect(&m_grid, &WatchListGrid::CellClicked, this, &WatchListPanel::CellClicked);
    PlaceControls();
}

void WatchListPanel::ShowSites(int selected) {
    // Clearing and filling the box changes its current index several times; listeners must not
    // take that for a choice.
    const QSignalBlocker quiet(m_siteBox);
    m_siteBox.clear();
    for (std::size_t i = 0; i < SiteCount; ++i) {
        m_siteBox.addItem(SiteName(i), static_cast<int>(i));
    }
    m_siteBox.setCurrentIndex(selected);
}

void WatchListPanel::FocusItemNumberEntry() {
    m_entry.setFocus(Qt::OtherFocusReason);
}

std::wstring WatchListPanel::ItemNumberText() const {
    return ToWide(m_entry.text());
}

int WatchListPanel::SelectedSite() const {
    return m_siteBox.currentIndex();
}

void WatchListPanel::PlaceControls() {
    const DialogUnits units(font());
    // The form's units were measured for another font; where a label would be cut, the whole
    // row of controls widens with it.
    double across = 1.0;
    // The widest need wins: a label 90 pixels wide where its units give 75 makes the factor 1.2,
    // and a 100 pixel control becomes 120. Starting at 1.0, it never narrows the row.
    for (auto [label, width] : {std::pair{&m_entryLabel, 60}, std::pair{&m_siteLabel, 31}}) {
        across = std::max(across, double(label->sizeHint().width()) / units.X(width));
    }
    const auto rect = [&](int x, int y, int width, int height) {
        return QRect(int(units.X(x) * across), units.Y(y), int(units.X(width) * across),
                     units.Y(height));
    };
    // Controls are never smaller than their style needs.
    const auto place = [&](QWidget& widget, QRect area) {
        area.setHeight(std::max(area.height(), widget.minimumSizeHint().height()));
        widget.setGeometry(area);
    };
    place(m_entry, rect(70, 7, 77, 14));
    // The button fits its text in every language; what stands after it moves along.
    QRect button = rect(152, 7, 50, 14);
    // A button of 100 pixels whose text needs 130 grows by 30, and the site label and box move 30
    // to the right.
    const int buttonGrowth = std::max(0, m_addButton.sizeHint().width() - button.width());
    button.setWidth(button.width() + buttonGrowth);
    place(m_addButton, button);
    place(m_siteBox, rect(289, 7, 83, 14).translated(buttonGrowth, 0));
    // The filter takes the rest of the row, above the grid.
    const int filterLeft = m_siteBox.geometry().right() + units.X(12);
    // The filter keeps at least 60 units, even where it then runs past the panel's right edge.
    place(m_filter, QRect(filterLeft, m_siteBox.geometry().top(),
                          std::max(units.X(60), width() - filterLeft - units.X(6)),
                          m_siteBox.geometry().height()));
    // Labels are centred on the row of controls.
    const int rowMiddle = m_entry.geometry().center().y();
    for (auto [label, x, width] :
         {std::tuple{&m_entryLabel, 6, 60}, std::tuple{&m_siteLabel, 254, 31}}) {
        QRect area = rect(x, 9, width, 8).translated(label == &m_siteLabel ? buttonGrowth : 0, 0);
        area.setHeight(std::max(area.height(), label->sizeHint().height()));
        area.moveTop(rowMiddle - area.height() / 2);
        label->setGeometry(area);
    }
    // Controls made taller by their style push the grid down instead of being covered by it.
    const int gridTop = std::max(units.Y(27), m_entry.geometry().bottom() + units.Y(4));
    m_grid.setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
    m_grid.Layout();
    const int margin = units.X(12);
    // In the viewport's own coordinates, so the grid must have its new geometry first.
    m_emptyHint.setGeometry(m_grid.viewport()->rect().adjusted(margin, margin, -margin, -margin));
    ShowEmptyListHint();
}

void WatchListPanel::ShowEmptyListHint() {
    m_emptyHint.setVisible(m_grid.Model().rowCount() == 0);
}

void WatchListPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

}  // namespace gavelon
