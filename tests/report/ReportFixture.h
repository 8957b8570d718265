#pragma once
// A factory-default site printed on a recording page, with one date and title for every test.

#include "report/RecordingPage.h"
#include "report/ReportJob.h"
#include "report/ReportSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvt::test {

inline constexpr const char* kDate = "1 January 2024";

inline ReportSnapshot defaultSnapshot(uint32_t selection = kAllSections)
{
    ReportSnapshot s;
    s.panel.SetAllDefaults(true);
    s.site.location = "Smith House";
    s.site.phone = "0299990000";
    s.savedAs = "Smith.C16";
    s.selection = selection;
    s.dateText = kDate;
    return s;
}

inline RecordingPage printed(const ReportSnapshot& s, RecordingPage::Metrics metrics = {})
{
    RecordingPage page(metrics);
    printReport(s, page);
    return page;
}

// The texts drawn at the same top and page as the first `caption` after the heading `heading`.
inline std::vector<RecordingPage::DrawnText> rowAfter(const RecordingPage& page, const std::string& heading,
                                                      const std::string& caption)
{
    const auto& texts = page.texts();
    auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == heading; });
    at = std::find_if(at, texts.end(), [&](const auto& t) { return t.text == caption; });
    std::vector<RecordingPage::DrawnText> row;
    if (at == texts.end())
        return row;
    for (auto t = at; t != texts.end() && t->page == at->page && t->top == at->top; ++t)
        row.push_back(*t);
    return row;
}

// x of each text of a row after its caption, with the text.
inline std::vector<std::pair<int, std::string>> valuesOf(const std::vector<RecordingPage::DrawnText>& row)
{
    std::vector<std::pair<int, std::string>> values;
    for (size_t i = 1; i < row.size(); ++i)
        values.emplace_back(row[i].x, row[i].text);
    return values;
}

} // namespace kvt::test
