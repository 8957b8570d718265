#pragma once
// A page that draws nothing and remembers everything: each text with its position, font size and
// page, each line, and the document's title. Its metrics are simple and fixed, so tests can say
// where a text must land.

#include "report/ReportPage.h"

#include <string>
#include <vector>

namespace kvt {

class RecordingPage : public ReportPage {
public:
    struct Metrics {
        int pixelsPerInch = 100;
        int pageWidth = 800;   // eight inches
        int pageHeight = 1100; // eleven inches
    };

    struct DrawnText {
        int page; // from 1
        int x;
        int top;
        int fontSize;
        std::string text;
    };
    struct DrawnLine {
        int page;
        int x1, y1, x2, y2;
    };

    RecordingPage() = default;
    explicit RecordingPage(Metrics metrics) : metrics_(metrics) {}

    void beginDocument(std::string_view title) override;
    void endDocument() override { ended_ = true; }
    void newPage() override { ++pages_; }

    int pixelsPerInch() const override { return metrics_.pixelsPerInch; }
    int pageWidth() const override { return metrics_.pageWidth; }
    int pageHeight() const override { return metrics_.pageHeight; }

    void setFontSize(int points) override { fontSize_ = points; }
    // A line is 1.5 times the font size in points at this page's resolution; each character is
    // half the size wide.
    int textHeight(std::string_view text) const override;
    int textWidth(std::string_view text) const override;
    void drawText(int x, int top, std::string_view text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

    const std::string& title() const { return title_; }
    bool ended() const { return ended_; }
    int pages() const { return pages_; }
    const std::vector<DrawnText>& texts() const { return texts_; }
    const std::vector<DrawnLine>& lines() const { return lines_; }

    // The drawn texts equal to `text`, in drawing order.
    std::vector<DrawnText> find(std::string_view text) const;
    // The texts drawn on one page.
    std::vector<DrawnText> onPage(int page) const;

private:
    int pointsToPixels(double points) const;

    Metrics metrics_;
    int fontSize_ = 10;
    int pages_ = 1;
    bool ended_ = false;
    std::string title_;
    std::vector<DrawnText> texts_;
    std::vector<DrawnLine> lines_;
};

} // namespace kvt
