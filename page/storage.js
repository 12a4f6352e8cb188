// The page's local storage, each access guarded: a browser may refuse the
// storage itself, a read or a write (quota, privacy settings), and none of
// that may stop the page. `open` returns the storage or throws.

export function guardedStorage(open) {
  function storage() {
    try {
      return open();
    } catch {
      return null;
    }
  }

  // The stored text under a key, or null when there is none or it cannot be read.
  function readText(key) {
    const ls = storage();
    try {
      return ls ? ls.getItem(key) : null;
    } catch {
      return null;
    }
  }

  function trySetItem(key, text) {
    const ls = storage();
    if (!ls) return false;
    try {
      ls.setItem(key, text);
      return true;
    } catch {
      return false;
    }
  }

  function tryRemoveItem(key) {
    const ls = storage();
    if (!ls) return;
    try {
      ls.removeItem(key);
    } catch {
      // nothing to free
    }
  }

  return { available: () => storage() !== null, readText, trySetItem, tryRemoveItem };
}
