// BClipboard over the toolkit's clipboard; only text passes between them.
#include "BClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
constexpr const char* TEXT_TYPE = "text/plain";
BClipboard systemClipboard("system");
} // namespace

BClipboard* be_clipboard = &systemClipboard;

BClipboard::BClipboard(const char* name) : name(name ? name : "") {}

BClipboard::~BClipboard() = default;

bool BClipboard::Lock()
{
    // The lock does not nest: a second Lock before Unlock fails, as does one made before the
    // application object exists.
    if (locked || qApp == nullptr)
        return false;
    locked = true;
    data = BMessage();
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    // Empty text adds no entry, so a reader's FindData fails instead of finding zero bytes.
    if (!text.isEmpty())
        data.AddData(TEXT_TYPE, B_MIME_TYPE, text.constData(), text.size());
    return true;
}

// Changes not committed by now are lost, since the next Lock reads the clipboard afresh.
void BClipboard::Unlock() { locked = false; }

status_t BClipboard::Clear()
{
    if (!locked)
        return B_ERROR;
    data = BMessage();
    return B_OK;
}

status_t BClipboard::Commit()
{
    if (!locked)
        return B_ERROR;
    const void* bytes = nullptr;
    ssize_t size = 0;
    QString text;
    // Without a text entry, as after Clear, the string stays empty and the commit empties the
    // clipboard.
    if (data.FindData(TEXT_TYPE, B_MIME_TYPE, &bytes, &size) == B_OK)
        text = QString::fromUtf8(static_cast<const char*>(bytes), qsizetype(size));
    QGuiApplication::clipboard()->setText(text);
    return B_OK;
}
