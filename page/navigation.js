// The ways from one screen into another. The screens lead to each other in a
// circle (setup → quiz → result → quiz, notebook → quiz → home …), so none
// imports another's entry point: each goes through `go`, which main.js binds
// to the screens once at start-up.
export const go = {
  home: unbound("home"),
  setup: unbound("setup"),
  quiz: unbound("quiz"),
  result: unbound("result"),
  review: unbound("review"),
};

function unbound(name) {
  return () => {
    throw new Error(`screen "${name}" is not bound yet`);
  };
}

export function bindScreens(entries) {
  Object.assign(go, entries);
}
