#pragma once
// The surface the report is drawn on: one printed document of pages, measured in the device's
// pixels. Texts are in the Western code page (one byte per character), as the records hold them.
// A printer or PDF writer implements it for real output, a recording page for tests.

#include <string_view>

namespace kvt {

class ReportPage {
public:
    virtual ~ReportPage() = default;

    // The document's title is what a print queue or a PDF viewer shows for it.
    virtual void beginDocument(std::string_view title) = 0;
    virtual void endDocument() = 0;
    // Ejects the current page; drawing goes on at the top of a fresh one.
    virtual void newPage() = 0;

    virtual int pixelsPerInch() const = 0;
    // The printable area, with (0, 0) at its top left corner.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // The size of the font in points; the family is the page's own.
    virtual void setFontSize(int points) = 0;
    // The height of a line of the text in the current font, and its width.
    virtual int textHeight(std::string_view text) const = 0;
    virtual int textWidth(std::string_view text) const = 0;
    // `top` is the top of the text's line, as a printer canvas places it.
    virtual void drawText(int x, int top, std::string_view text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
};

} // namespace kvt
