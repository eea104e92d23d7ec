#pragma once
// The verification window: one rich-text box that the verification run fills.

#include <QWidget>

#include "finestre/FinestraUnica.h"

class RichTextBox;
class RichTextView;

// One at a time: frmVerifica::mostra(), istanza(), isLoaded(), scarica() come from FinestraUnica.
class frmVerifica : public QWidget, public FinestraUnica<frmVerifica>
{
    Q_OBJECT
public:
    RichTextBox *box() const { return m_box; }
    RichTextView *RichTextBox1() const { return m_view; }

    // Shows the window with what the run wrote and brings it to the front. The first time
    // after it opens, a window too narrow for the longest line is widened to show it whole,
    // as far as the main window's work area allows.
    static void MostraRisultati();

    void Salva_Parametri_Registro_Verifica();
    void Leggi_Parametri_Registro_Verifica();
    // The smallest window whose box shows its text and scroll bars.
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class FinestraUnica<frmVerifica>;
    explicit frmVerifica(QWidget *parent = nullptr);
    // Default size, then the stored placement.
    void Form_Load();
    void Form_Unload();

    RichTextBox *m_box;
    RichTextView *m_view;
    void allargaPerRigaPiuLunga();

    bool m_scaricato = false;
    bool m_larghezzaAdattata = false;
};
