SELECT zelta.set_nls_parameters()
