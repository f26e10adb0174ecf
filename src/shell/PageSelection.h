#pragma once

#include <QPageRanges>

// Which pages of a document a print asks for and how many copies of them.
// An empty range means every page. Copies are painted one after the other:
// collated, the whole selection again for each copy; otherwise each page
// as many times in a row.
struct PageSelection {
    QPageRanges pages;
    int copies = 1;
    bool collate = true;

    bool includes(int page) const { return pages.isEmpty() || pages.contains(page); }
};
