// Paper codes of the public enumeration and Qt's page sizes, both ways: the table and its
// two look-ups.
#include "FormatiCarta.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QStandardItemModel>

namespace {

struct Formato
{
    Dimensioni_Foglio codice;
    QPageSize::PageSizeId id;
};

// The reduced Letter and A4 sheets have the sizes of the full ones; they come last so
// that a page size finds its full-size code first.
constexpr Formato Formati[] = {
    {Dimensioni_Foglio::LetteraUsa, QPageSize::Letter},
    {Dimensioni_Foglio::Tabloid, QPageSize::Tabloid},
    {Dimensioni_Foglio::Ledger, QPageSize::Ledger},
    {Dimensioni_Foglio::LegaleUSA, QPageSize::Legal},
    {Dimensioni_Foglio::Statement, QPageSize::Statement},
    {Dimensioni_Foglio::Executive, QPageSize::Executive},
    {Dimensioni_Foglio::a3, QPageSize::A3},
    {Dimensioni_Foglio::a4, QPageSize::A4},
    {Dimensioni_Foglio::A5, QPageSize::A5},
    {Dimensioni_Foglio::B4, QPageSize::JisB4},
    {Dimensioni_Foglio::B5, QPageSize::JisB5},
    {Dimensioni_Foglio::Folio, QPageSize::FanFoldGermanLegal}, // 8.5 x 13 in
    {Dimensioni_Foglio::Quarto, QPageSize::Quarto},
    {Dimensioni_Foglio::Nota, QPageSize::Note},
    {Dimensioni_Foglio::Busta9, QPageSize::Envelope9},
    {Dimensioni_Foglio::LetteraRidotta, QPageSize::Letter},
    {Dimensioni_Foglio::A4Ridotto, QPageSize::A4},
};

} // namespace

std::optional<QPageSize::PageSizeId> PaginaDaCodice(short codice)
{
    for (const Formato &f : Formati)
        if (short(f.codice) == codice)
            return f.id;
    // The other printer-driver codes (A6, envelopes, ...), as the page sizes know them.
    if (codice <= 0 || codice == short(Dimensioni_Foglio::User))
        return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(int(codice));
    if (id == QPageSize::Custom || QPageSize::windowsId(id) != codice)
        return std::nullopt;
    return id;
}

Dimensioni_Foglio CodiceDaPagina(QPageSize::PageSizeId id)
{
    for (const Formato &f : Formati)
        if (f.id == id)
            return f.codice;
    const int codice = id == QPageSize::Custom ? 0 : QPageSize::windowsId(id);
    if (codice > 0 && codice < short(Dimensioni_Foglio::User) && PaginaDaCodice(short(codice)) == id)
        return Dimensioni_Foglio(codice);
    return Dimensioni_Foglio::User;
}

bool FormatoRegistrabile(QPageSize::PageSizeId id)
{
    return CodiceDaPagina(id) != Dimensioni_Foglio::User;
}

int PreparaImpostaPagina(QPageSetupDialog &dialogo)
{
    int offerti = 0;
    auto *formati = dialogo.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    auto *modello = formati ? qobject_cast<QStandardItemModel *>(formati->model()) : nullptr;
    if (modello) {
        // Greyed, not removed: the dialog keeps its own indexes into the list.
        for (int i = 0; i < formati->count(); ++i) {
            const QPageSize formato = formati->itemData(i).value<QPageSize>();
            const bool registrabile = formato.isValid() && FormatoRegistrabile(formato.id());
            if (QStandardItem *voce = modello->item(i))
                voce->setEnabled(registrabile);
            offerti += registrabile;
        }
    }
    // The margins' boxes and the frame that holds them.
    if (auto *margine = dialogo.findChild<QDoubleSpinBox *>(QStringLiteral("topMargin")))
        if (QWidget *cornice = margine->parentWidget(); cornice && cornice != &dialogo)
            cornice->hide();
    return offerti;
}
