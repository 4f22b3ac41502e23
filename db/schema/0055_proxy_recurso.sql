-- The proxy a resource's calls go through, when the plant's network needs one for that peer and
-- not for the others: "http://proxy:3128" (a user and password may come in the address), or
-- "direto" for none. Empty: the workstation's environment decides (https_proxy, http_proxy,
-- no_proxy).
ALTER TABLE zelta_mat.integracao_recurso ADD COLUMN proxy varchar(500);
COMMENT ON COLUMN zelta_mat.integracao_recurso.proxy IS
  'Proxy das chamadas do recurso: http://host:porta, ou "direto"; vazio segue o ambiente da estação';
