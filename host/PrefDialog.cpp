// The application list of the preferences dialog.
#include <quasset/PrefDialog.h>

#include <cstring>

namespace {

void Exchange(QSSETHeader* record, int a, int b) {
  UInt8 held[qsset::kFSSpecBytes];
  std::memcpy(held, record->at(qsset::AppEntry(a)), qsset::kFSSpecBytes);
  std::memcpy(record->at(qsset::AppEntry(a)), record->at(qsset::AppEntry(b)), qsset::kFSSpecBytes);
  std::memcpy(record->at(qsset::AppEntry(b)), held, qsset::kFSSpecBytes);
}

}  // namespace

SInt16 PrefRowCount(const QSSETHeader& record) {
  SInt16 rows = 0;
  while (rows < qsset::kAppListCount && QSSETEntryUsed(record, rows)) ++rows;
  return rows;
}

SInt16 PrefAddApplication(QSSETHeader* record, const FSSpec* application) {
  if (!record || !application || !IsApplication(application)) return 0;
  FSSpec resolved{};
  if (FSMakeFSSpec(application->vRefNum, application->parID, application->name, &resolved) != noErr) return 0;
  for (int i = 0; i < qsset::kAppListCount; ++i) {
    if (!QSSETEntryUsed(*record, i)) {
      record->setFSSpec(qsset::AppEntry(i), resolved);
      return 1;
    }
    const FSSpec entry = record->fsspec(qsset::AppEntry(i));
    if (std::memcmp(entry.name, resolved.name, std::size_t(resolved.name[0]) + 1) == 0) return 0;
  }
  return 0;
}

SInt16 PrefRemoveApplication(QSSETHeader* record, SInt16 row) {
  if (!record || row < 0 || row >= PrefRowCount(*record)) return 0;
  for (int i = row; i + 1 < qsset::kAppListCount; ++i) Exchange(record, i, i + 1);
  std::memset(record->at(qsset::AppEntry(qsset::kAppListCount - 1)), 0, qsset::kFSSpecBytes);
  return 1;
}

SInt16 PrefMoveApplication(QSSETHeader* record, SInt16 row, bool up) {
  if (!record || row < 0 || row >= PrefRowCount(*record)) return 0;
  const SInt16 other = up ? SInt16(row - 1) : SInt16(row + 1);
  if (other < 0 || other >= PrefRowCount(*record)) return 0;
  Exchange(record, row, other);
  return 1;
}

void PrefAccept(QSSETHeader* record, const FSSpec& current) {
  record->setFSSpec(qsset::kPrefDialogApp, current);
  std::memcpy(record->at(qsset::kTargetApp), record->at(qsset::AppEntry(0)), qsset::kFSSpecBytes);
}
