/*
 * Takes the date once and tests the locale's text for characters above 0xFF, which toLatin1 could
 * not carry over.
 */
#include "report/qt/ReportDateText.h"

#include <QDate>
#include <QLocale>

namespace kvt {

std::string reportDateText()
{
    const QDate today = QDate::currentDate();
    const QString text = QLocale().toString(today, QLocale::LongFormat);
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return today.toString(Qt::ISODate).toStdString();
    return text.toLatin1().toStdString();
}

} // namespace kvt
