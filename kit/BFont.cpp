// BFont measured through Qt's font metrics.
#include "BFont.h"

#include "KitPrivate.h"

#include <QFontMetricsF>

namespace {
// A condensed sans face at a pixel size, independent of the desktop's settings: the frames
// of the windows were laid out for a narrow 10-point face.
constexpr const char* PLAIN_FAMILY = "DejaVu Sans Condensed";
constexpr float PLAIN_SIZE = 10;

BFont MakeBold()
{
    BFont font;
    font.SetFace(B_BOLD_FACE);
    return font;
}

const BFont plainFont;
const BFont boldFont = MakeBold();
} // namespace

const BFont* be_plain_font = &plainFont;
const BFont* be_bold_font = &boldFont;

BFont::BFont() : family(PLAIN_FAMILY), size(PLAIN_SIZE) {}

BFont::BFont(const BFont* font) : BFont()
{
    if (font != nullptr)
        *this = *font;
}

QFont ToolkitFont(const BFont& font)
{
    QFont qfont(QString::fromStdString(font.Family()));
    qfont.setPixelSize(std::max(1, int(font.Size() + 0.5f)));
    qfont.setBold(font.Face() & B_BOLD_FACE);
    qfont.setItalic(font.Face() & B_ITALIC_FACE);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    return qfont;
}

float BFont::StringWidth(const char* text) const
{
    return float(QFontMetricsF(ToolkitFont(*this)).horizontalAdvance(ToQString(text)));
}

void BFont::GetHeight(font_height* height) const
{
    QFontMetricsF metrics(ToolkitFont(*this));
    height->ascent = float(metrics.ascent());
    height->descent = float(metrics.descent());
    height->leading = float(metrics.leading());
}
