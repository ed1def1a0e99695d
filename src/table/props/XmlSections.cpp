/*
 * Reads an XML document in one pass into XmlSection records owned by the caller. At depth 2,
 * sectionOf picks the record an element fills; at depth 3, kept decides which children's
 * attributes are stored.
 */
#include "props/XmlSections.h"

namespace torvelle::rewards {

namespace {

void enterElement(const QXmlStreamReader& xml, int depth, const XmlSectionOf& sectionOf,
                  const XmlChildKept& kept, XmlSection*& section)
{
    const QStringView name = xml.qualifiedName();
    if (depth == 2) {
        // A repeated section name yields null, so its children are skipped as well.
        section = sectionOf(name);
        if (section && section->present)
            section = nullptr;   // only the first of each name counts
        if (section) {
            section->present = true;
            section->attributes = xml.attributes();
        }
    } else if (depth == 3 && section && kept(*section, name)) {
        const QString child = name.toString();
        if (!section->children.contains(child))
            section->children.insert(child, xml.attributes());
    }
}

}   // namespace

bool ReadXmlSections(QXmlStreamReader& xml, int maxDepth, const XmlSectionOf& sectionOf,
                     const XmlChildKept& kept)
{
    xml.setNamespaceProcessing(false);
    int depth = 0;
    XmlSection* section = nullptr;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // With maxDepth 3, an element at depth 4 makes the read stop at once, leaving the
            // records partly filled.
            if (++depth > maxDepth)
                return false;
            enterElement(xml, depth, sectionOf, kept, section);
        } else if (token == QXmlStreamReader::EndElement && --depth < 2) {
            section = nullptr;
        }
    }
    return !xml.hasError();
}

}   // namespace torvelle::rewards
