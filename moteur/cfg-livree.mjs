// The shipped settings defaults already read, as JSON text; null here, where
// they are read from the template store when needed. The front-end build
// writes them in for the pages (construire.mjs), so that a page builds a new
// exercise without reading XML.
export const CFG_LIVREE = null;
