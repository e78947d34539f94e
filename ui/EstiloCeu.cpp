#include "EstiloCeu.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <qpa/qplatformfontdatabase.h>

namespace {

// Noto Sans Display (Debian's fonts-noto-core) sets the captions within a pixel or two of Segoe
// UI's widths; Open Sans and Noto Sans are some 7 % wider but still readable.
const QStringList SubstitutosSegoeUi = {"Noto Sans Display", "Open Sans", "Noto Sans",
                                        "DejaVu Sans"};

constexpr int AlturaLetra = 12;

QPalette PaletaCeu() {
    const QColor Ceu(220, 234, 247);   // window and panels
    const QColor Botao(203, 224, 244); // buttons and list heads
    const QColor Tinta(20, 36, 58);    // text: a deep navy, easy on the pale blue
    const QColor TintaApagada(128, 146, 166);
    const QColor Realce(46, 128, 204); // selection and focus
    const QColor Campo(255, 255, 255); // text fields and lists

    QPalette Paleta;
    Paleta.setColor(QPalette::Window, Ceu);
    Paleta.setColor(QPalette::WindowText, Tinta);
    Paleta.setColor(QPalette::Base, Campo);
    Paleta.setColor(QPalette::AlternateBase, QColor(236, 244, 252));
    Paleta.setColor(QPalette::Text, Tinta);
    Paleta.setColor(QPalette::Button, Botao);
    Paleta.setColor(QPalette::ButtonText, Tinta);
    Paleta.setColor(QPalette::BrightText, QColor(255, 255, 255));
    Paleta.setColor(QPalette::Highlight, Realce);
    Paleta.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    Paleta.setColor(QPalette::Link, Realce);
    Paleta.setColor(QPalette::LinkVisited, QColor(96, 86, 176));
    Paleta.setColor(QPalette::ToolTipBase, QColor(250, 252, 255));
    Paleta.setColor(QPalette::ToolTipText, Tinta);
    Paleta.setColor(QPalette::PlaceholderText, TintaApagada);

    // Fusion draws bevels and frames from these: shades of the same blue keep them soft.
    Paleta.setColor(QPalette::Light, QColor(246, 250, 254));
    Paleta.setColor(QPalette::Midlight, QColor(232, 242, 251));
    Paleta.setColor(QPalette::Mid, QColor(160, 186, 212));
    Paleta.setColor(QPalette::Dark, QColor(118, 146, 176));
    Paleta.setColor(QPalette::Shadow, QColor(70, 94, 122));

    for (const QPalette::ColorRole Papel :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        Paleta.setColor(QPalette::Disabled, Papel, TintaApagada);
    }
    Paleta.setColor(QPalette::Disabled, QPalette::Button, QColor(214, 229, 243));
    Paleta.setColor(QPalette::Disabled, QPalette::Base, Ceu);
    Paleta.setColor(QPalette::Disabled, QPalette::Highlight, QColor(150, 172, 196));
    return Paleta;
}

// Fusion opens a drop-down list over its box, as tall as the screen allows, and ignores the
// list's own item count; the game's lists open below the box and show a few items at a time.
class TEstiloCeu : public QProxyStyle {
public:
    TEstiloCeu() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint AHint, const QStyleOption* AOpcao, const QWidget* AWidget,
                  QStyleHintReturn* ARetorno) const override {
        if (AHint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(AHint, AOpcao, AWidget, ARetorno);
    }
};

} // namespace

QString SubstitutoSegoeUi() {
    const QStringList Instaladas = QFontDatabase::families();
    if (Instaladas.contains(QStringLiteral("Segoe UI")))
        return QString(); // the face itself is here
    for (const QString& Substituto : SubstitutosSegoeUi) {
        if (Instaladas.contains(Substituto))
            return Substituto;
    }
    return QString();
}

void AplicarEstiloCeu(QApplication& AApp, const QString& ASubstituto) {
    // "Segoe UI" becomes a second name of the face, rather than a substitution for the name:
    // Qt then finds it among the installed families at once. A substitution is tried only once
    // the name has failed, and by then Qt has had fontconfig sort every installed face into a
    // list of fallbacks (12 M instructions before the first board). The face found, and so
    // every pixel it draws, is the same. The name holds as long as Qt's list of fonts does:
    // the game adds no fonts of its own, which would make Qt list them again.
    if (!ASubstituto.isEmpty())
        QPlatformFontDatabase::registerAliasToFontFamily(ASubstituto, QStringLiteral("Segoe UI"));
    // Fusion is built into QtWidgets, so this cannot fail; it honours the palette fully,
    // whereas the platform styles may keep their own colours.
    AApp.setStyle(new TEstiloCeu);
    AApp.setPalette(PaletaCeu());

    QFont Letra("Segoe UI");
    Letra.setPixelSize(AlturaLetra);
    AApp.setFont(Letra);
}
