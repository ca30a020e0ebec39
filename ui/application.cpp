// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QList>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "build_settings.h"
#include "ui/platform.h"

namespace ohmrix {

void RegisterDesignFontSubstitutes() {
    static const bool registered = [] {
        // A substitute counts only where none of the families asked for is installed: on
        // Linux, which has neither "MS Sans Serif" nor "Arial", the stand-ins keep the texts'
        // widths; Windows has its own faces; Wine has an outline "MS Sans Serif" and finds
        // "Arial" among these stand-ins.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)registered;
}

namespace {
// Smoothed glyphs wherever the desktop offers them. Where Windows draws text unsmoothed (font
// smoothing off, as under Wine), Qt's one-bit glyph of "!" at these sizes comes out empty, so
// every caption ending in " !" lost it, and hinted one-bit advances widen the texts.
constexpr QFont::StyleStrategy kDesignFontStrategy = QFont::PreferAntialias;
}  // namespace

QFont DesignWindowFont() {
    RegisterDesignFontSubstitutes();
    QFont font;
    font.setFamilies(DesktopPlatform::WindowFontFamilies());
    font.setPixelSize(11);
    font.setStyleStrategy(kDesignFontStrategy);
    return font;
}

QFont DesignCreditFont() {
    RegisterDesignFontSubstitutes();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setStyleStrategy(kDesignFontStrategy);
    return font;
}

void SetUpApplication(QApplication& application) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
    }
    QApplication::setApplicationName(QString::fromUtf8(kApplicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    // Lets a task bar match the window with its desktop entry: on Wayland it is the window's
    // app id; on X11 the entry's StartupWMClass names the class that the application name gives.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kAppId));
    application.setWindowIcon(AppIcon());
    // The whole window speaks German, so Qt's own texts (the context menu of a text field,
    // the buttons of a message box) do too, whatever the desktop's language. Without Qt's
    // translations installed they stay in English.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), DesktopPlatform::QtTranslationsFolder())) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    // Every widget starts in the window's font. uic builds the tab pages without a parent, so
    // with another default font all their texts would be laid out twice at start: once in it,
    // and again when the pages join the window.
    QApplication::setFont(DesignWindowFont());
}

const char kNoDisplayMessage[] =
    "ohmrix: Keine grafische Oberfläche erreichbar. Ohmrix braucht einen grafischen Desktop; "
    "ohne Bildschirm starten Sie es mit: xvfb-run -a ohmrix";

namespace {

// A message of Qt held back while the guard lives, with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

void HoldBackOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no platform that could open a window; its own fatal message would abort.
        std::fputs(kNoDisplayMessage, stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        // Not exit(): Qt is half constructed, and running its destructors now is no help.
        std::_Exit(1);
    }
    heldMessages.append(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
    previousHandler = qInstallMessageHandler(HoldBackOrExit);
}

void NoDisplayGuard::Release() {
    if (!active) {
        return;
    }
    active = false;
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(heldMessages, {});
    for (const HeldMessage& message : messages) {
        const auto text = [](const QByteArray& bytes) {
            return bytes.isNull() ? nullptr : bytes.constData();
        };
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace ohmrix
