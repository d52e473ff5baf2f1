/*
 * Keeps a most-recent-first list of file paths in a fixed number of slots. The list is stored in
 * the app core's profile and shown through registered menu actions and an optional toolbar menu.
 * Until Initialize sizes the slots, other calls see no slots. ReadList and WriteList move the list
 * to and from the profile section, where each entry is named by the entry format plus a 1-based
 * number. Add and Remove shift the slots and then call UpdateMenu, which rewrites the actions from
 * the leading filled paths.
 */
#include "platform/qt/recent_file_list.h"

#include <stdexcept>

#include "document/paths.h"
#include "platform/qt/app_core.h"

namespace norva {
namespace {

std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

bool SamePath(const QString& a, const QString& b) { return ComparePath(Std(a), Std(b)); }

QString EscapeAmpersands(QString s) { return s.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

CRecentFileList::CRecentFileList(CAppCore* store) : store_(store) {}

CAppCore* CRecentFileList::Store() const {
  // A store given to the constructor wins; otherwise the global app core is looked up on every
  // call.
  if (store_ != nullptr) return store_;
  return GetAppCore().get();
}

void CRecentFileList::CheckIndex(int n, int limit) const {
  if (n < 0 || n >= limit) throw std::out_of_range("recent-file list position out of range");
}

void CRecentFileList::Initialize(int16_t nStart, const QString& lpszSection,
                                 const QString& lpszEntryFormat, int16_t nSize, int16_t nMaxSize,
                                 int16_t nMaxDispLen) {
  // A maximum of zero or less leaves no slots, and Add then does nothing.
  m_aPaths.assign(nMaxSize > 0 ? nMaxSize : 0, QString());
  // There is one action more than the displayed count: the extra one at index nSize is the
  // separator that UpdateMenu shows after the entries.
  m_aMenuItems.assign(nSize >= 0 ? nSize + 1 : 0, QPointer<QAction>());
  m_nStart = nStart;
  m_strSection = lpszSection;
  m_strEntryFormat = lpszEntryFormat;
  m_nSize = nSize;
  m_nMaxSize = nMaxSize;
  m_nMaxDispLen = nMaxDispLen;
}

QString CRecentFileList::GetRecentFile(int16_t nIndex) const {
  CheckIndex(nIndex, static_cast<int>(m_aPaths.size()));
  return m_aPaths[nIndex];
}

int16_t CRecentFileList::nRecentFileCnt() const {
  // Counts only the filled slots before the first empty one.
  int16_t n = 0;
  while (n < static_cast<int>(m_aPaths.size()) && !m_aPaths[n].isEmpty()) ++n;
  return n;
}

bool CRecentFileList::GetDisplayName(QString& strName, int16_t nIndex) const {
  CheckIndex(nIndex, static_cast<int>(m_aPaths.size()));
  const QString& p = m_aPaths[nIndex];
  if (p.isEmpty()) return false;
  std::string shown = Std(p);
  // A maximum display length of -1 means the path is shown unabbreviated.
  if (m_nMaxDispLen != -1) AbbreviatePath(shown, m_nMaxDispLen);
  strName = Q(shown);
  return true;
}

void CRecentFileList::ReadList() {
  CAppCore* store = Store();
  for (int i = 0; i < static_cast<int>(m_aPaths.size()); ++i)
    m_aPaths[i] = store == nullptr
                      ? QString()
                      : store->GetProfileString(
                            m_strSection, m_strEntryFormat + QString::number(i + 1), QString());
}

void CRecentFileList::WriteList() {
  CAppCore* store = Store();
  if (store == nullptr) return;
  store->WriteProfileString(m_strSection, QString(), QString());
  // Only filled slots are written, each under the entry format plus its 1-based slot number; for
  // example, slot 2 with format "File" is "File3".
  for (int i = 0; i < static_cast<int>(m_aPaths.size()); ++i)
    if (!m_aPaths[i].isEmpty())
      store->WriteProfileString(m_strSection, m_strEntryFormat + QString::number(i + 1),
                                m_aPaths[i]);
}

void CRecentFileList::Add(const QString& lpszPathName) {
  if (m_aPaths.empty()) return;
  std::string full;
  FullPath(full, Std(lpszPathName));  // on failure the path as given
  const QString p = Q(TrimNulls(full));
  const int last = static_cast<int>(m_aPaths.size()) - 1;
  int k = last;  // the last position is not searched: its entry drops out
  // Paths are matched through ComparePath, not through plain string equality.
  for (int i = 0; i < last; ++i)
    if (!m_aPaths[i].isEmpty() && SamePath(m_aPaths[i], p)) {
      k = i;
      break;
    }
  // With slots A,B,C,D and B added again, k is 1: A moves to slot 1 and B goes to slot 0, giving
  // B,A,C,D. A new path leaves k at the last slot, giving new,A,B,C, and D drops out.
  for (int j = k; j >= 1; --j) m_aPaths[j] = m_aPaths[j - 1];
  m_aPaths[0] = p;
  UpdateMenu();
}

void CRecentFileList::Remove(int16_t nIndex) {
  CheckIndex(nIndex, static_cast<int>(m_aPaths.size()));
  const int last = static_cast<int>(m_aPaths.size()) - 1;
  for (int i = nIndex; i < last; ++i) m_aPaths[i] = m_aPaths[i + 1];
  // Clearing the last slot after the shift keeps the slots after the removed one moved up by one.
  m_aPaths[last].clear();
  UpdateMenu();
}

void CRecentFileList::RecentMenu(int16_t nIndex, QAction* wMenu) {
  CheckIndex(nIndex, static_cast<int>(m_aMenuItems.size()));
  // Actions are held by QPointer, so an action deleted elsewhere reads as null and UpdateMenu
  // skips it.
  m_aMenuItems[nIndex] = wMenu;
}

void CRecentFileList::UpdateMenu() {
  // All recent actions are hidden and the toolbar menu is emptied first, so entries no longer in
  // the list disappear.
  for (const auto& item : m_aMenuItems)
    if (item) item->setVisible(false);
  if (m_pToolbarMenu) m_pToolbarMenu->clear();
  int shown = 0;
  for (int i = 0; i < m_nSize && i < static_cast<int>(m_aPaths.size()); ++i) {
    QString name;
    // The first empty slot ends the menu, even when later slots are filled.
    if (!GetDisplayName(name, static_cast<int16_t>(i))) break;
    // A "&" in a file name must show as itself, not as an access key.
    const QString shownName = EscapeAmpersands(name);
    if (QAction* item = m_aMenuItems[i]) {
      // With m_nStart 1, slot 0 shows as "&1 path", so its number serves as the access key.
      item->setText(QStringLiteral("&%1 %2").arg(m_nStart + i).arg(shownName));
      item->setVisible(true);
      item->setEnabled(true);
    }
    if (m_pToolbarMenu) {
      QAction* a = m_pToolbarMenu->addAction(shownName);
      // Toolbar actions carry the 1-based slot number as their data.
      a->setData(i + 1);
    }
    ++shown;
  }
  if (shown > 0 && static_cast<int>(m_aMenuItems.size()) > m_nSize) {
    QAction* sep = m_aMenuItems[m_nSize];
    // The separator is shown only when at least one file is listed and the action is a separator
    // or has the text "-".
    if (sep && (sep->isSeparator() || sep->text() == QStringLiteral("-"))) {
      sep->setVisible(true);
      sep->setEnabled(true);
    }
  }
}

}  // namespace norva
