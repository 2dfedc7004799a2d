/*
 * Answers a request for a document from the text fixtures, choosing the reply by the file's
 * suffix. The name must be listed in the office first; then a PDF is built by pdfOf, HTML goes
 * through framed, and anything else is sent as plain text.
 */
#include "portal/Documents.h"

#include "portal/Fixtures.h"
#include "portal/Pages.h"

#include <QFileInfo>

#include <algorithm>

namespace portal {

namespace {

/// One page, with the first line as its heading. QPdfWriter would need a GUI application for its fonts, and would
/// stamp the time into bytes that tests compare.
QByteArray pdfOf(const QString& text) {
    // The ' operator moves down by the leading of 18 before it shows its text, so the first line
    // stands at 722. Each line then sets size 12 for the next, which leaves only the first at 20.
    QByteArray drawing = "BT 72 740 Td 18 TL /F1 20 Tf\n";
    // Backslashes are doubled before the parentheses are escaped, or the backslashes added for
    // these would be doubled too.
    for (QByteArray line : text.toLatin1().split('\n'))
        drawing += '(' + line.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)") + ") ' /F1 12 Tf\n";
    drawing += "ET";

    const QByteArrayList objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R "
        ">>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(drawing.size()) + " >>\nstream\n" + drawing + "\nendstream",
    };
    // The free entry for object 0 counts as well, so five objects make six entries.
    const QByteArray entries = QByteArray::number(objects.size() + 1);

    QByteArray pdf = "%PDF-1.4\n";
    QByteArray index = "xref\n0 " + entries + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset must be taken before the object is appended, as it points at the object's
        // first byte.
        index += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return pdf + index + "trailer\n<< /Size " + entries + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(pdf.size()) + "\n%%EOF\n";
}

} // namespace

Response serveDocument(const Office& office, const QString& fileName) {
    // This has to come before any call of fixture, which ends the run for a file that does not
    // exist.
    if (std::ranges::count(office.documents, fileName, &Document::fileName) == 0)
        return Response::notFound();

    const QFileInfo file(fileName);
    if (file.suffix() == "pdf")
        return {.body = pdfOf(fixture("documents/" + file.baseName() + ".txt")), .contentType = "application/pdf"};

    const QString text = fixture("documents/" + fileName);
    if (file.suffix() == "html")
        return Response::text(framed(text));
    return {.body = text.toUtf8(), .contentType = "text/plain; charset=UTF-8"};
}

} // namespace portal
