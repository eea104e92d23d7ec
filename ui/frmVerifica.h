#pragma once
// The verification window: one rich-text box that the verification run fills.

#include <QWidget>

class RichTextBox;
class RichTextView;

class frmVerifica : public QWidget
{
    Q_OBJECT
public:
    // The window, loaded (placement restored) when needed; not shown.
    static frmVerifica *carica();
    static frmVerifica *istanza();
    static bool isLoaded();
    // Shows the window and brings it to the front.
    static void mostra();
    // Closes the window as its close box does.
    static void scarica();

    RichTextBox *box() const { return m_box; }
    RichTextView *RichTextBox1() const { return m_view; }

    void Salva_Parametri_Registro_Verifica();
    void Leggi_Parametri_Registro_Verifica();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit frmVerifica(QWidget *parent = nullptr);
    void Form_Unload();

    RichTextBox *m_box;
    RichTextView *m_view;
    bool m_scaricato = false;
};
