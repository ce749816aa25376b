#include "ui/searches/SoldPricesDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <utility>

namespace gavelon {

SoldPricesDialog::SoldPricesDialog(QWidget* parent, SoldPricesView::Asker asker)
    : QDialog(parent), m_view(new SoldPricesView(this)) {
    setObjectName(QStringLiteral("SoldPricesDialog"));
    m_view->SetAsker(std::move(asker));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addStretch(1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    // Room for the figures, the plot and the listings side by side.
    resize(980, 360);
}

// The window's workers are gone by the time the window's dialogs go, and a dialog closing still
// finishes the words' field.
SoldPricesDialog::~SoldPricesDialog() {
    m_view->SetAsker({});
}

void SoldPricesDialog::ShowSearch(const SearchQuery& query, const QString& name) {
    setWindowTitle(tr("Sold Prices: %1").arg(name));
    m_view->ShowSearch(query);
    show();
    raise();
    activateWindow();
}

}  // namespace gavelon
