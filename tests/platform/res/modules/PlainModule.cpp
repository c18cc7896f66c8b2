// A module without a resource table.
extern "C" __attribute__((visibility("default"))) int rz4_plain_module_answer()
{
    return 42;
}
