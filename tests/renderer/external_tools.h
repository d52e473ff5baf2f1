#pragma once
// The outside programs the renderer tests read our output with, as a user's
// tools would: pdftotext, pdfinfo, pdfimages and LibreOffice.
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>
#include <vector>

namespace norva {

// Standard output of a program; empty when it does not finish in time.
inline std::string RunTool(const QString& program, const QStringList& args, int timeoutMs = 60000) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(5000);
    return {};
  }
  return p.readAllStandardOutput().toStdString();
}

// pdftotext's text without blanks, line ends and page breaks.
inline std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\n' && c != '\f') out += c;
  }
  return out;
}

// Occurrences of what in text, overlapping ones included.
inline size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// The -env:UserInstallation argument of a LibreOffice run with a profile of its
// own in `folder`. On the first start of each new version LibreOffice runs a
// self-test of its drawing, several seconds of work; a profile made for a
// conversion never records that start, so every conversion paid for it again.
// The profile is made saying that a later version has started already: what
// LibreOffice reads and writes is the same, the self-test is left out.
inline QString LibreOfficeProfile(const QString& folder) {
  const QString user = folder + QStringLiteral("/lo_profile/user");
  QFile settings(user + QStringLiteral("/registrymodifications.xcu"));
  if (!settings.exists() && QDir().mkpath(user) && settings.open(QIODevice::WriteOnly)) {
    settings.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
        "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
        "oor:op=\"fuse\"><value>99.9</value></prop></item>\n"
        "</oor:items>\n");
  }
  return QStringLiteral("-env:UserInstallation=file://%1/lo_profile").arg(folder);
}

struct PdfConversion {
  bool finished = false;
  QString pdf;         // where the PDF is expected
  std::string errors;  // LibreOffice's standard error
};

// LibreOffice converts the RTF file to a file of `format` ("pdf", "fods",
// "txt:Text (encoded):UTF8") with the extension `extension` in dir, with a
// profile of its own there; it reads the RTF with `inFilter` where one is
// given ("Rich Text Format (StarCalc)" opens it as a spreadsheet, as a table
// pasted into one). `pdf` names the converted file, whatever its kind.
inline PdfConversion ConvertRtf(const QString& soffice, const std::string& dir,
                                const std::string& rtf, const QString& format,
                                const QString& extension, const QString& inFilter = {}) {
  const QString folder = QString::fromStdString(dir);
  QStringList args{LibreOfficeProfile(folder), QStringLiteral("--headless")};
  if (!inFilter.isEmpty()) args << QStringLiteral("--infilter=") + inFilter;
  args << QStringLiteral("--convert-to") << format << QStringLiteral("--outdir") << folder
       << QString::fromStdString(rtf);
  QProcess lo;
  lo.start(soffice, args);
  PdfConversion result;
  if (!lo.waitForFinished(240000)) {
    lo.kill();
    lo.waitForFinished(5000);
    return result;
  }
  result.finished = true;
  result.pdf = folder + QLatin1Char('/') +
               QFileInfo(QString::fromStdString(rtf)).completeBaseName() + QLatin1Char('.') +
               extension;
  result.errors = lo.readAllStandardError().toStdString();
  return result;
}

// LibreOffice converts the RTF file to a PDF in dir, with a profile of its own there.
inline PdfConversion ConvertRtfToPdf(const QString& soffice, const std::string& dir,
                                     const std::string& rtf) {
  return ConvertRtf(soffice, dir, rtf, QStringLiteral("pdf"), QStringLiteral("pdf"));
}

// The value of an attribute in the text of an XML start tag, or empty.
inline std::string TagAttribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return tag.substr(from, tag.find('"', from) - from);
}

// The numbers of a flat spreadsheet file's cells (LibreOffice's .fods):
// each cell whose value is a number, repeated cells and rows counted each
// time they stand.
inline std::vector<double> SpreadsheetNumbers(const QString& fods) {
  QFile file(fods);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::string xml = file.readAll().toStdString();
  std::vector<double> numbers;
  long rows = 1;
  for (size_t at = xml.find("<table:table-"); at != std::string::npos;
       at = xml.find("<table:table-", at + 1)) {
    const std::string tag = xml.substr(at, xml.find('>', at) - at);
    const bool row = tag.rfind("<table:table-row ", 0) == 0 || tag == "<table:table-row";
    const bool cell = tag.rfind("<table:table-cell ", 0) == 0;
    if (!row && !cell) continue;
    const std::string repeat =
        TagAttribute(tag, row ? "table:number-rows-repeated" : "table:number-columns-repeated");
    const long times = repeat.empty() ? 1 : std::stol(repeat);
    if (row) {
      rows = times;
      continue;
    }
    if (TagAttribute(tag, "office:value-type") != "float") continue;
    const double value = std::stod(TagAttribute(tag, "office:value"));
    for (long i = 0; i < times * rows; ++i) numbers.push_back(value);
  }
  return numbers;
}

}  // namespace norva
