// Engine and shell access. The desktop shell injects window.__QUILLO__ =
// { invoke(name, args), listen(event, callback) } before any page script
// runs. When it is there, every command goes through it and the shell-only
// features (version, close dialog, backup files) are switched on. Without
// it (the page served over HTTP, e.g. by `quillo-cli serve`), engine
// commands are POSTed to /api/NAME on the page's own origin. This is the
// only place that decides between the two.

const shellBridge = window.__QUILLO__ && typeof window.__QUILLO__.invoke === "function" ? window.__QUILLO__ : null;

// Whether the page runs inside the desktop shell.
export const inShell = shellBridge !== null;

function errorText(error) {
  if (typeof error === "string") return error;
  if (error && typeof error.message === "string") return error.message;
  return String(error);
}

// Runs an engine or shell command. Resolves with its JSON result and
// rejects with its error text.
export function invoke(name, args) {
  const payload = args || {};
  if (shellBridge) {
    return Promise.resolve()
      .then(() => shellBridge.invoke(name, payload))
      .catch((error) => Promise.reject(errorText(error)));
  }
  return fetch("/api/" + encodeURIComponent(name), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(payload),
  }).then(
    async (response) => {
      const text = await response.text();
      let body;
      try {
        body = text === "" ? null : JSON.parse(text);
      } catch {
        return Promise.reject(name + ": unreadable reply");
      }
      if (!response.ok) {
        const message = body && typeof body.error === "string" ? body.error : "";
        return Promise.reject(message || name + ": HTTP " + response.status);
      }
      return body;
    },
    (error) => Promise.reject(errorText(error)),
  );
}

// Calls `callback` with each event of that name the shell sends; returns
// whether the shell sends events at all.
export function listenShell(event, callback) {
  if (!shellBridge || typeof shellBridge.listen !== "function") return false;
  shellBridge.listen(event, callback);
  return true;
}
