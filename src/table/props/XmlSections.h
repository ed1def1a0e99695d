#pragma once

#include <QHash>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <functional>

namespace torvelle::rewards {

// One child of the root element with its own children, the first of each name.
struct XmlSection {
    bool present = false;
    QXmlStreamAttributes attributes;
    QHash<QString, QXmlStreamAttributes> children;
};

// Which section a child of the root opens (null: none of interest).
using XmlSectionOf = std::function<XmlSection*(QStringView name)>;
// Whether a child element of an open section is kept.
using XmlChildKept = std::function<bool(const XmlSection& section, QStringView name)>;

// Reads a whole document in one pass, gathering only the first section of each
// name and the first child of each kept name under it. False when the document
// nests deeper than maxDepth (the root element is at depth 1) or is not well formed.
bool ReadXmlSections(QXmlStreamReader& xml, int maxDepth, const XmlSectionOf& sectionOf,
                     const XmlChildKept& kept);

}   // namespace torvelle::rewards
