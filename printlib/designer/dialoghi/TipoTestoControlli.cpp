// The text dialog's checks of OK: positions on the sheet, angle, text, field, count,
// picture, column, label array and carcass-identifier range, in that order.
#include "TipoTesto.h"

#include "ControlliDialogo.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QRectF>

namespace {

// A number that the box's key can carry (Grandezza).
bool Numero(const QLineEdit *b, Grandezza g = Grandezza::Misura)
{
    // Only the form of the number is checked here; ranges are checked separately, through
    // NumeroDellaCasella or against the sheet.
    return NumeroAmmesso(b->text(), g);
}

double Valore(const QLineEdit *b)
{
    // Text that cannot be read counts as 0.
    return Regionale::ToNumber(b->text()).value_or(0.0);
}

bool Vuoto(const QString &s)
{
    return s.trimmed().isEmpty();
}

} // namespace

bool TipoTesto::Invariato(const QWidget *box) const
{
    // When inserting, using the defaults, or before exec has taken a snapshot, no box counts as
    // unchanged, so every check applies.
    if (m_modo.operazione != ModoDialogo::Proprieta || !m_aperti)
        return false;
    const QString nome = box->objectName();
    const ValoriDialogo ora = Valori();
    // A box missing from either snapshot is never unchanged. For example, Valori drops Text8 when
    // it is hidden and Combo1 when it or Frame4 is hidden.
    return m_aperti->testi.contains(nome) && ora.testi.contains(nome) && m_aperti->testi.value(nome) == ora.testi.value(nome);
}

bool TipoTesto::Rifiuta(QWidget *box, const QString &messaggio, bool beep)
{
    if (beep)
        Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, windowTitle());
    SelezionaCasella(box);
    // Returning false lets each check hand its rejection straight back as controlladati's result.
    return false;
}

bool TipoTesto::ChiediPosizione(const QString &testo)
{
    // Yes lets OK go on and No stops it. The question carries the library's title rather than the
    // dialog's.
    return MsgBox(testo, Pulsanti::SiNo, Icona::Domanda, TitoloLibreria) == Risposta::Si;
}

bool TipoTesto::controlladati()
{
    const QString t = windowTitle();
    // This is the full page in millimetres, margins included; positions are compared with its
    // width and height.
    const QRectF foglio = InterfacciaFinestra(m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter);
    // %1 is filled with the reason for each question.
    const QString domanda = QStringLiteral("Attenzione!\n%1\nConfermi Comando ") + t + QStringLiteral("??");

    const QString &tipo = m_modo.tipo;
    // Insertion always concerns one object; properties concern one unless several are selected.
    const bool uno = m_modo.operazione == ModoDialogo::Inserisci || !m_modo.vari;
    // Several columns or carcass identifiers show their positions and ranges greyed, not
    // their own: those checks are for one object.
    const bool colonna = uno && tipo.startsWith(QLatin1String("Campo Colonna"));
    const bool carcassa = uno && tipo == QLatin1String("IdCarcassa");
    // Several label arrays keep each its own counts and pitches (OK applies none of them).
    const bool etichette = tipo == QLatin1String("Array Etichette");
    const bool unaSerieEtichette = uno && etichette;
    const bool nuovo = m_modo.operazione == ModoDialogo::Inserisci;
    // Columns and label arrays use Text3 and Text4 for edges and counts, so the generic sheet
    // check skips them.
    if (!colonna && !etichette) {
        if (Text3->isEnabled()) {
            if (!Numero(Text3))
                return Rifiuta(Text3,
                               RifiutoNumero(Text3->text(),
                                             QStringLiteral("Inserire Posizione ") + Label5->text()
                                                 + QStringLiteral(" con Formato numerico Corretto.")));
            // An X outside 0 to the sheet width is asked about, not refused. On a 210 mm wide
            // sheet, X = 250 asks, and No stops OK.
            if (!Invariato(Text3) && (Valore(Text3) < 0 || Valore(Text3) > foglio.width())
                && !ChiediPosizione(domanda.arg(QStringLiteral("La posizione X è esterna all'area di stampa."))))
                return false;
        }
        if (Text4->isEnabled()) {
            if (!Numero(Text4))
                return Rifiuta(Text4,
                               RifiutoNumero(Text4->text(),
                                             QStringLiteral("Inserire Posizione ") + Label6->text()
                                                 + QStringLiteral(" con Formato numerico Corretto.")));
            if (!Invariato(Text4) && (Valore(Text4) < 0 || Valore(Text4) > foglio.height())
                && !ChiediPosizione(domanda.arg(QStringLiteral("La posizione Y è esterna all'area di stampa."))))
                return false;
        }
    }
    // The account number must be numeric. The sub-account number is checked only when the caption
    // says SottoConti.
    if (Frame6->isVisibleTo(this)) {
        if (!Regionale::IsNumeric(txtNconto->text()))
            return Rifiuta(txtNconto, QStringLiteral("Inserire Numero del Conto."));
        if (lblCampiCS->text() == QLatin1String("Campi SottoConti") && !Regionale::IsNumeric(txtNsottoConto->text()))
            return Rifiuta(txtNsottoConto, QStringLiteral("Inserire Numero del SottoConto."));
    }
    // "Vari" marks values that differ across the selection and passes unchecked.
    if (Text2->isEnabled() && Text2->text() != QLatin1String("Vari") && !Numero(Text2))
        return Rifiuta(Text2,
                       RifiutoNumero(Text2->text(),
                                     QStringLiteral("Inserire ") + Label3->text()
                                         + QStringLiteral(" con Formato numerico Corretto.")));
    // An extended text's lines go each below the one before: a negative spacing, which would
    // stack them upwards, is refused as its box's range says (a value the object held stands).
    if (tipo == QLatin1String("Testo Esteso") && Text2->isEnabled() && Text2->text() != QLatin1String("Vari")
        && !NumeroDellaCasella(Text2) && !Invariato(Text2))
        return Rifiuta(Text2, MessaggioCasella(Text2, this));
    // A selected text may be emptied; a new one may not.
    if (nuovo && tipo == QLatin1String("Testo")) {
        if (Vuoto(Text1->text()))
            return Rifiuta(Text1, QStringLiteral("Inserire Testo."));
    } else if (nuovo && tipo == QLatin1String("Testo Esteso")) {
        if (Vuoto(Text9->toPlainText()))
            return Rifiuta(Text9, QStringLiteral("Inserire Testo."));
    }
    // Frame4 shows only for the kinds LayoutPerTipo leaves it on, such as fields, summaries and
    // the print date.
    if (Frame4->isVisibleTo(this)) {
        // A blank field is refused unless the object already had it blank when the dialog opened.
        if (Combo1->isVisibleTo(this) && Vuoto(Combo1->currentText()) && !Invariato(Combo1))
            return Rifiuta(Combo1, QStringLiteral("Selezionare Campo ") + Label12->text());
        if (Combo2->isVisibleTo(this) && Vuoto(Combo2->currentText()) && !Invariato(Combo2))
            return Rifiuta(Combo2, QStringLiteral("Selezionare Campo ") + Label12->text());
    }
    // Plain texts hide Text8 and carcass identifiers disable it, so neither reaches this count
    // check.
    if (Text8->isVisibleTo(this) && Text8->isEnabled() && Text8->text() != QLatin1String("Vari")) {
        if (!Numero(Text8, Grandezza::Conteggio))
            return Rifiuta(Text8,
                           RifiutoNumero(Text8->text(),
                                         QStringLiteral("Inserire Numero Caratteri da Stampare per il campo "
                                                        "selezionato con Formato numerico Corretto."),
                                         Grandezza::Conteggio));
        // A count of 0 or less prints a field or a date whole; an extended text, which it
        // breaks into lines, would print nothing.
        if (tipo == QLatin1String("Testo Esteso") && !NumeroDellaCasella(Text8) && !Invariato(Text8))
            return Rifiuta(
                Text8, QStringLiteral("Il Numero di Caratteri da Stampare per il campo selezionato deve essere > 0."));
    }
    const bool immagine = uno && tipo == QLatin1String("Immagine");
    const bool prodotto = uno && tipo == QLatin1String("Immagine Prodotto");
    // A path the object already held is not checked again, so a file that has since moved does not
    // block OK.
    if (immagine && !Invariato(Text1)) {
        if (Vuoto(Text1->text()))
            return Rifiuta(Text1, QStringLiteral("Inserire Percorso completo File Immagine."));
        // A missing file, a folder, a device: no picture to look at.
        if (const QString motivo = MotivoFileImmagine(Text1->text()); !motivo.isEmpty())
            return Rifiuta(Text1, QStringLiteral("Il File Immagine specificato ") + motivo, false);
    }
    // Each size must first read as a number and then fall within its box's range. LayoutPerTipo
    // gave these boxes a positive measure, so 0 is refused.
    if (immagine || prodotto) {
        if (!Numero(Text5))
            return Rifiuta(Text5,
                           RifiutoNumero(Text5->text(),
                                         QStringLiteral("Inserire Lunghezza Immagine con "
                                                        "Formato numerico Corretto.")));
        if (!Numero(Text6))
            return Rifiuta(Text6,
                           RifiutoNumero(Text6->text(),
                                         QStringLiteral("Inserire Altezza Immagine con "
                                                        "Formato numerico Corretto.")));
        if (!NumeroDellaCasella(Text5) && !Invariato(Text5))
            return Rifiuta(Text5, QStringLiteral("L deve essere maggiore di zero"));
        if (!NumeroDellaCasella(Text6) && !Invariato(Text6))
            return Rifiuta(Text6, QStringLiteral("H deve essere maggiore di zero"));
    }
    // What the page could not draw whole is not added: a file of no picture format, one cut
    // short, one its decoder refuses. Decoded as the page decodes it, at the size the preview
    // shows it at 100 %.
    if (immagine && !Invariato(Text1)) {
        const double l = Valore(Text5), h = Valore(Text6);
        // Pixels per millimetre at the preview's 100 % resolution: dots per inch divided by 25.4
        // millimetres per inch.
        const double pxMm = DpiAnteprimaAlCento / 25.4;
        // The decoder is asked for the size the picture would be drawn at, worked out from its own
        // pixel size and the L and H typed.
        const ImmagineLetta letta = ImmagineDaScegliere(Text1->text(), [&](QSize propria) {
            return MisuraImmagineDisegnata(propria, l, h, pxMm, pxMm, QTransform());
        });
        // A null image means the file could not be decoded; letta.errore completes the message.
        if (letta.immagine.isNull())
            return Rifiuta(Text1, QStringLiteral("Il File Immagine specificato ") + letta.errore, false);
    }
    // Several pictures take a new width or height, or keep each its own ("Vari"); what they
    // take must be a size, never a word written into every string.
    if (tipo == QLatin1String("Immagine") && !uno) {
        // Each box is paired with the letter its message names.
        for (const auto &[b, chiave] : {std::pair{Text5, "L"}, std::pair{Text6, "H"}}) {
            // A disabled box, or one showing "Vari", leaves each picture its own size.
            if (!b->isEnabled() || b->text() == QLatin1String("Vari"))
                continue;
            if (!Numero(b))
                return Rifiuta(b, RifiutoNumero(b->text(), QStringLiteral("Inserire %1 Immagine con Formato numerico "
                                                                          "Corretto.")
                                                              .arg(b == Text5 ? QStringLiteral("Lunghezza")
                                                                              : QStringLiteral("Altezza"))));
            if (!NumeroDellaCasella(b) && !Invariato(b))
                return Rifiuta(b, QString::fromLatin1(chiave) + QStringLiteral(" deve essere maggiore di zero"));
        }
    }
    // Only the form of the product picture's number is checked here, as a count.
    if (prodotto && !Numero(Text7, Grandezza::Conteggio))
        return Rifiuta(Text7,
                       RifiutoNumero(Text7->text(),
                                     QStringLiteral("Inserire Numero Immagine con Formato "
                                                    "numerico Corretto."),
                                     Grandezza::Conteggio));
    // ControllaColonna shows its own messages and questions.
    if (colonna && !ControllaColonna(foglio))
        return false;
    // The array is checked in two passes: every format first, then every range. A bad format in
    // Text6 is reported before a range problem in Text3.
    if (unaSerieEtichette) {
        const struct
        {
            QLineEdit *b;
            const char *formato, *minimo;
            bool conteggio;
        } righe[] = {
            {Text3, "Inserire N° Etichette in Orizzontale con Formato numerico Corretto.",
             "Inserire N° Etichette in Orizzontale >0.", true},
            {Text4, "Inserire distanza tra vertici Etichette in orizzontale con Formato numerico Corretto.",
             "Inserire distanza tra vertici Etichette in orizzontale >0.", false},
            {Text5, "Inserire N° Etichette in Verticale con Formato numerico Corretto.",
             "Inserire N° Etichette in Verticale >0.", true},
            {Text6, "Inserire distanza tra le Etichette in Verticale con Formato numerico Corretto.",
             "Inserire distanza tra le Etichette in Verticale >0.", false},
        };
        for (const auto &r : righe)
            if (!Numero(r.b, r.conteggio ? Grandezza::Conteggio : Grandezza::Misura))
                return Rifiuta(r.b,
                               RifiutoNumero(r.b->text(), QString::fromUtf8(r.formato),
                                             r.conteggio ? Grandezza::Conteggio : Grandezza::Misura));
        for (const auto &r : righe)
            if (!NumeroDellaCasella(r.b))
                return Rifiuta(r.b, QString::fromUtf8(r.minimo));
    }
    // The range is checked only when Text1 differs from what the object held.
    if (carcassa && !Invariato(Text1) && !ControllaCarcassa())
        return false;
    return true;
}

// A column field's boxes: numbers, a count over zero, a field chosen, positions on the
// sheet (asked), and the first column left of the last by more than the spacing.
bool TipoTesto::ControllaColonna(const QRectF &foglio)
{
    const QString t = windowTitle();
    // Text7 is read as a count and the others as measures. Each message names its box by the tool
    // tip LayoutPerTipo set.
    for (QLineEdit *b : {Text3, Text4, Text5, Text6, Text7})
        if (!Numero(b, b == Text7 ? Grandezza::Conteggio : Grandezza::Misura))
            return Rifiuta(b,
                           RifiutoNumero(b->text(),
                                         QStringLiteral("Inserire ") + b->toolTip()
                                             + QStringLiteral(" con Formato numerico Corretto."),
                                         b == Text7 ? Grandezza::Conteggio : Grandezza::Misura));
    // Named in words of its own: the box's tip says its range while the box is marked.
    if (!NumeroDellaCasella(Text7))
        return Rifiuta(Text7, QStringLiteral("Il Numero di Caratteri del Campo deve essere > 0."));
    // A column always needs a field, even if the object had none before.
    if (Vuoto(Combo1->currentText()))
        return Rifiuta(Combo1, QStringLiteral("Selezionare Campo."));
    // X1 and X2 are compared with the sheet width and Yin with its height. Each one outside asks
    // its own question.
    for (QLineEdit *b : {Text3, Text4, Text5}) {
        const double limite = b == Text5 ? foglio.height() : foglio.width();
        if ((Valore(b) < 0 || Valore(b) > limite)
            && !ChiediPosizione(
                QStringLiteral("Attenzione!\n") + b->toolTip()
                + QStringLiteral(" è esterna all'area di stampa.\nConfermi Inserimento Campo Colonna?")))
            return false;
    }
    const double x1 = Valore(Text3), x2 = Valore(Text4), dx = Valore(Text6);
    // For example, X1 = 50 with X2 = 40 is refused.
    if (x1 >= x2) {
        Beep();
        MsgBox(Text3->toolTip() + QStringLiteral("\n                    Deve essere Minore di\n") + Text4->toolTip()
                   + QStringLiteral("\n"),
               Pulsanti::Ok, Icona::Critico, t);
        return false;
    }
    // With X1 = 20 and X2 = 60, DX = 45 is refused (60 <= 65), while DX = 30 passes.
    if (x2 <= x1 + dx) {
        Beep();
        Beep();
        MsgBox(Text3->toolTip() + QStringLiteral("\nPIU'\n") + Text6->toolTip()
                   + QStringLiteral("\nDeve essere Minore di\n") + Text4->toolTip(),
               Pulsanti::Ok, Icona::Critico, t);
        return false;
    }
    return true;
}

// A carcass identifier's range: "first,last", two digits from 1 to 8, the last not before the first.
bool TipoTesto::ControllaCarcassa()
{
    const QString t = windowTitle();
    const QString g = QStringLiteral("Specificare Carattere Iniziale e Finale della Stringa da Estrarre "
                                     "dall'Identificativo carcassa (separati da virgola).");
    const QString r = Text1->text();
    if (Vuoto(r))
        return Rifiuta(Text1, g);
    // The range is read at fixed places: a digit, a comma, a digit. "10,5" fails here and "3, 5"
    // fails at the third character. Characters after the third are not read.
    if (r.size() < 2 || r.at(1) != QLatin1Char(','))
        return Rifiuta(Text1, g, false);
    if (!r.at(0).isDigit())
        return Rifiuta(Text1, g + QStringLiteral("\nInserire N° Carattere Iniziale -> Compreso tra 0 e 8"), false);
    if (r.size() < 3 || !r.at(2).isDigit())
        return Rifiuta(Text1, g + QStringLiteral("\nInserire N° Carattere Finale -> Compreso tra 0 e 8"), false);
    // Each position is a single decimal digit, from 0 to 9.
    const int s = r.at(0).digitValue(), e = r.at(2).digitValue();
    if (e < s)
        return Rifiuta(Text1, g + QStringLiteral("\nInserire N° Carattere Finale Maggiore di N° Carattere Iniziale"),
                       false);
    // For example, "3,9" shows the message about the last character and then selects the box.
    if (!(s >= 1 && s <= 8 && e >= 1 && e <= 8)) {
        if (e > 8)
            MsgBox(g + QStringLiteral("\nInserire N° Carattere Finale minore di 8"), Pulsanti::Ok, Icona::Critico, t);
        if (s > 8)
            MsgBox(g + QStringLiteral("\nInserire N° Carattere Iniziale minore di 8"), Pulsanti::Ok, Icona::Critico, t);
        SelezionaCasella(Text1);
        return false;
    }
    return true;
}
