// How long a test may wait for a condition (an event, an answer, an element,
// a page's state) before it fails. Every wait of the harnesses ends as soon
// as its condition holds; this limit only turns a condition that never comes
// into a failure, so it is made long enough for a crowded machine with two
// cores (QB_DELAI_MS overrides it, in milliseconds).
export const DELAI_MS = Number(process.env.QB_DELAI_MS) > 0 ? Number(process.env.QB_DELAI_MS) : 120_000;
