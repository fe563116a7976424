// Placeholder translation unit so that the core library always has a source.
namespace qb {
int noyau_present() { return 1; }
}
